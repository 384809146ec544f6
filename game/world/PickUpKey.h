#pragma once
// Keys are also taken by walking into them.

#include "engine/audio.h"

namespace velmora::game {

class PickUpKey : public Component {
  public:
    Ref<GameObject> scriptHolder;
    Asset<AudioClip> pickup;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
