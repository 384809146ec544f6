#pragma once
// Disarms another scare when the player takes a way that should skip it.

#include "engine/scene.h"

namespace velmora::game {

class TriggerDestroyer : public Component {
  public:
    Ref<GameObject> trigger;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
