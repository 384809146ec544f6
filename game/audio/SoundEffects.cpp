/*
 * skjuter starts the own source looping and marks an end sound as owed; skjuterInte stops the loop
 * and pays it through skjuterSlut. Reload and click sounds play apart from that source, so they
 * leave the loop running.
 */
#include "game/audio/SoundEffects.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void SoundEffects::fields(Fields& f) {
    f("vapenLjud", vapenLjud);
    f("vapenLjudEnd", vapenLjudEnd);
    f("reloadLjud", reloadLjud);
    f("clickLjud", clickLjud);
}

void SoundEffects::methods(Methods& m) {
    m("skjuter", [this] { skjuter(); });
    m("skjuterInte", [this] { skjuterInte(); });
    m("skjuterSlut", [this] { skjuterSlut(); });
    m("reloadTheGun", [this] { reloadTheGun(); });
    m("gunClick", [this] { gunClick(); });
}

void SoundEffects::skjuter() {
    AudioSource& source = ownSource(*this);
    source.play();
    source.loop = true;
    slutSkjutande = true;
}

void SoundEffects::skjuterInte() {
    ownSource(*this).stop();
    // With the flag cleared by the first call, a second skjuterInte in a row plays no further end
    // sound.
    skjuterSlut();
}

// The end sound is owed once per burst of fire.
void SoundEffects::skjuterSlut() {
    if (!slutSkjutande) return;
    playAtPoint(*this, vapenLjudEnd);
    slutSkjutande = false;
}

void SoundEffects::reloadTheGun() {
    playAtPoint(*this, reloadLjud);
}
void SoundEffects::gunClick() {
    playAtPoint(*this, clickLjud);
}

}  // namespace velmora::game
