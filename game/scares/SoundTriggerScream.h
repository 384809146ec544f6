#pragma once
// The ghost girl screams somewhere in the house, once.

#include "engine/scene.h"

namespace velmora::game {

class SoundTriggerScream : public Component {
  public:
    static constexpr float kRemoveAfter = 2;

    Ref<GameObject> soundHolder;
    bool soundOn = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
