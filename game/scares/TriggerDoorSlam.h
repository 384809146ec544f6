#pragma once
// A door slams shut behind the player.

#include "engine/scene.h"

namespace velmora::game {

class TriggerDoorSlam : public Component {
  public:
    Ref<GameObject> animationHolder;
    Ref<GameObject> soundHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
