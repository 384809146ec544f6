#pragma once
// The light-failure scare: the player freezes in the dark, a switch clicks, and a face
// is there when the light comes back.

#include "engine/engine.h"
#include "engine/physics.h"

namespace velmora::game {

class FlashlightOff : public Component {
  public:
    Ref<GameObject> soundHolder;
    Ref<GameObject> stopMovement;
    Ref<GameObject> touchArea;
    Ref<GameObject> animationHolder;
    Ref<GameObject> face;
    Ref<GameObject> directionalLight;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

  private:
    Sequence flicker();
    Sequence lightOn();
};

}  // namespace velmora::game
