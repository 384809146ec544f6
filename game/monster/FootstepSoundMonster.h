#pragma once

#include "engine/audio.h"
#include "engine/scene.h"

namespace velmora::game {

// The monster's footsteps on her own audio source: a walking and a hunting loop.
class FootstepSoundMonster : public Component {
  public:
    Asset<AudioClip> footstepwalk;
    Asset<AudioClip> footstepHunt;
    bool walking = false;
    bool hunting = false;
    bool fadeDown = false;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

    void FootstepWalk();
    void FootstepHunt();
    void FootstepStop();
};

}  // namespace velmora::game
