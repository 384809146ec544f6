/*
 * monsterFollowSound starts the clip and sets both flags; update then raises the volume until it
 * reaches the steady level. monsterFollowSoundStop only clears soundPlaying, which makes update
 * lower the volume from its next step on. A pursuit that resumes mid-fade restarts the clip at
 * whatever volume is left.
 */
#include "game/audio/PlayBackgroundSound.h"

#include "game/common/sound_play.h"

namespace velmora::game {

namespace {
constexpr float kFadeOutRate = 0.2f;
constexpr float kFadeInRate = 1.5f;
constexpr float kSteadyVolume = 0.5f;
}  // namespace

void PlayBackgroundSound::fields(Fields& f) {
    f("monsterHunting", monsterHunting);
}

void PlayBackgroundSound::methods(Methods& m) {
    m("monsterFollowSound", [this] { monsterFollowSound(); });
    m("monsterFollowSoundStop", [this] { monsterFollowSoundStop(); });
}

void PlayBackgroundSound::monsterFollowSound() {
    if (soundPlaying) return;
    AudioSource& source = ownSource(*this);
    source.clip = monsterHunting;
    source.play();
    soundPlaying = true;
    fadingSound = true;
}

// The source keeps playing and fades to silence by itself.
void PlayBackgroundSound::monsterFollowSoundStop() {
    if (soundPlaying) soundPlaying = false;
}

void PlayBackgroundSound::update() {
    AudioSource& source = ownSource(*this);
    if (!soundPlaying) {
        source.setVolume(source.volume() - kFadeOutRate * time().deltaTime());
        return;
    }
    if (!fadingSound) return;
    source.setVolume(source.volume() + kFadeInRate * time().deltaTime());
    if (source.volume() >= kSteadyVolume) fadingSound = false;
}

}  // namespace velmora::game
