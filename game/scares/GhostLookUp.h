#pragma once
// A ghost looks up at the player once; a second step in during its wait changes nothing.

#include "engine/audio.h"

namespace velmora::game {

class GhostLookUp : public Component {
  public:
    static constexpr float kRemoveAfter = 3;

    Asset<AudioClip> Ghostljud;
    Ref<GameObject> ghostanimation;
    bool activated = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
