#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Runs as fast as the display refreshes, without waiting for vertical sync.
class SetTargetFramerate : public Component {
  public:
    void start() override;
};

}  // namespace velmora::game
