#pragma once
// The heads on the floor change to their second set, with the heads' sound.

#include "engine/scene.h"

namespace velmora::game {

class TriggerBabyFloor : public Component {
  public:
    Ref<GameObject> Heads2;
    Ref<GameObject> Heads1;
    Ref<GameObject> trigger2;
    Ref<GameObject> soundEffectsHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
