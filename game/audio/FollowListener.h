#pragma once
// Keeps its object where the player hears from, so that what it plays at its own
// position (the scare stingers) sounds in the player's own head and room instead of
// from one far spot of the house.

#include "engine/scene.h"

namespace velmora::game {

class FollowListener : public Component {
  public:
    void lateUpdate() override;
};

}  // namespace velmora::game
