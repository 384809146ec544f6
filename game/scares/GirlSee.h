#pragma once
// The hanging girl turns to look when her rope's swing carries her into the volume.

#include "engine/audio.h"

namespace velmora::game {

class GirlSee : public Component {
  public:
    static constexpr float kRemoveAfter = 2;

    Asset<AudioClip> girlLjud;
    Ref<GameObject> animationHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
