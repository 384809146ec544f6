#pragma once
// Stair volume going down to the cellar: the ghost girl's escapes follow the player there.

#include "engine/physics.h"

namespace velmora::game {

class GoDownStairs : public Component {
  public:
    static constexpr float kCellarEscapeHeight = -6;

    Ref<GameObject> ghostGirl;
    Ref<GameObject> mapHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
