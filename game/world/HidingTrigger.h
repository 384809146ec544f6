#pragma once
// A plain place to hide: the monster is told while the player is inside.

#include "engine/scene.h"

namespace velmora::game {

class HidingTrigger : public Component {
  public:
    Ref<GameObject> monster;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace velmora::game
