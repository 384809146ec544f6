#include "game/audio/SoundEffectScript.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void SoundEffectScript::fields(Fields& f) {
    f("FollowSound", FollowSound);
    f("BackgroundSound", BackgroundSound);
    f("fadeMusic", fadeMusic);
    f("musicFadeSpeed", musicFadeSpeed);
    f("panicAudio", panicAudio);
}

void SoundEffectScript::methods(Methods& m) {
    m("EnemySeePlayer", [this] { EnemySeePlayer(); });
    m("EnemyNotSeePlayer", [this] { EnemyNotSeePlayer(); });
    m("MusicFading", [this] { MusicFading(); });
}

void SoundEffectScript::EnemySeePlayer() {
    fadeMusic = true;
    MusicFading();
    ownSource(*this).play();
    log().debug("Music play");
}

void SoundEffectScript::EnemyNotSeePlayer() {
    ownSource(*this).stop();
}

// The fade this was meant to run was never written; the scene may still bind it.
void SoundEffectScript::MusicFading() {}

}  // namespace velmora::game
