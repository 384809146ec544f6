#pragma once
// A ghost runs past each time the player steps in, until it has run off for good.

#include "engine/audio.h"

namespace velmora::game {

class GhostRunScript : public Component {
  public:
    static constexpr float kRemoveGhostAfter = 5;

    Ref<GameObject> ghostObject;
    Asset<AudioClip> Ghostljud;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
