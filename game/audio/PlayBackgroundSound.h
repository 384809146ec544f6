#pragma once
// The monster's hunting sound: fades in when a pursuit starts and out when it ends.

#include "engine/audio.h"

namespace velmora::game {

class PlayBackgroundSound : public Component {
  public:
    Asset<AudioClip> monsterHunting;
    // The hunting sound is wanted.
    bool soundPlaying = false;
    // Still fading in.
    bool fadingSound = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void update() override;

    void monsterFollowSound();
    void monsterFollowSoundStop();
};

}  // namespace velmora::game
