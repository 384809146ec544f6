#pragma once
// Music that plays while an enemy sees the player.

#include "engine/audio.h"

namespace velmora::game {

class SoundEffectScript : public Component {
  public:
    Asset<AudioClip> FollowSound;
    Asset<AudioClip> BackgroundSound;
    bool fadeMusic = false;
    float musicFadeSpeed = 1;
    Ref<AudioSource> panicAudio;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void EnemySeePlayer();
    void EnemyNotSeePlayer();
    void MusicFading();
};

}  // namespace velmora::game
