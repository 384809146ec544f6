/*
 * Two flags set by name-bound methods steer a volume ramp that update steps each frame.
 * musicFadeUp does nothing unless soundPlaying is set, and it restarts the clip from the volume
 * the fall had reached. soundPlaying is checked first in update, so a new fade-down overrides a
 * fade-up still running.
 */
#include "game/audio/MusicFade.h"

#include "game/common/sound_play.h"

namespace velmora::game {

namespace {
// Volume per second: from 0 the return to 0.3 takes about 3 seconds.
constexpr float kFadeRate = 0.1f;
// The fade-up ends at the first volume at or above this, whatever the music had before.
constexpr float kReturnVolume = 0.3f;
}  // namespace

void MusicFade::fields(Fields& f) {
    f("backgroundMusic", backgroundMusic);
}

void MusicFade::methods(Methods& m) {
    m("musicFadeDown", [this] { musicFadeDown(); });
    m("musicFadeUp", [this] { musicFadeUp(); });
}

void MusicFade::musicFadeDown() {
    if (!soundPlaying) soundPlaying = true;
}

void MusicFade::musicFadeUp() {
    if (!soundPlaying) return;
    AudioSource& source = ownSource(*this);
    source.clip = backgroundMusic;
    source.play();
    soundPlaying = false;
    fadingSound = true;
}

void MusicFade::update() {
    AudioSource& source = ownSource(*this);
    const float step = kFadeRate * time().deltaTime();
    if (soundPlaying) {
        source.setVolume(source.volume() - step);
        return;
    }
    if (!fadingSound) return;
    source.setVolume(source.volume() + step);
    if (source.volume() >= kReturnVolume) fadingSound = false;
}

}  // namespace velmora::game
