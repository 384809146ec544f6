#pragma once
// Stair volume going up from the cellar: the ghost girl's escapes follow the player there.

#include "engine/physics.h"

namespace velmora::game {

class GoUpstairs : public Component {
  public:
    static constexpr float kGroundFloorEscapeHeight = -2;

    Ref<GameObject> ghostGirl;
    Ref<GameObject> mapHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
