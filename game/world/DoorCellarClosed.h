#pragma once
// Slams the cellar door behind the player, once.

#include "engine/audio.h"

namespace velmora::game {

class DoorCellarClosed : public Component {
  public:
    Ref<GameObject> animationHolder;
    Asset<AudioClip> doorClosedLjud;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
