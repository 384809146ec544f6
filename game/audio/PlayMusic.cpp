/*
 * Plays the object's source from start and leaves its volume to outside callers, who step it
 * through fadeUp and fadeDown. update watches for that volume reaching 0 and then writes the
 * result into PlayerHealth on `player`.
 */
#include "game/audio/PlayMusic.h"

#include "game/common/sound_play.h"
#include "game/player/PlayerHealth.h"

namespace velmora::game {

namespace {
constexpr float kFadeUpRate = 0.4f;
constexpr float kFadeDownRate = 0.2f;
}  // namespace

void PlayMusic::fields(Fields& f) {
    f("screenSound", screenSound);
    f("volume", volume);
    f("player", player);
}

void PlayMusic::methods(Methods& m) {
    m("fadeUp", [this] { fadeUp(); });
    m("fadeDown", [this] { fadeDown(); });
    m("stopAudio", [this] { stopAudio(); });
}

void PlayMusic::start() {
    ownSource(*this).play();
}

void PlayMusic::update() {
    if (ownSource(*this).volume() > 0) return;
    // Silent: the health's fade-down has done its work, so it is told to stop calling.
    PlayerHealth& health = player->get<PlayerHealth>();
    // Both flags are rewritten on every frame that the volume is at 0, not just the first.
    health.healthFull = true;
    health.fadeMusic = false;
}

void PlayMusic::fadeUp() {
    AudioSource& source = ownSource(*this);
    source.setVolume(source.volume() + kFadeUpRate * time().deltaTime());
}

// From volume 1, silence takes about 5 seconds of calls every frame.
void PlayMusic::fadeDown() {
    AudioSource& source = ownSource(*this);
    source.setVolume(source.volume() - kFadeDownRate * time().deltaTime());
}

void PlayMusic::stopAudio() {
    ownSource(*this).stop();
}

}  // namespace velmora::game
