/*
 * Plays two clips as one-shots over this object's AudioSource, which must exist; being mixed in,
 * theEndSound can start while the other clip is still sounding.
 */
#include "game/audio/soundEffectCam2.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void soundEffectCam2::fields(Fields& f) {
    f("tavlorFalls", tavlorFalls);
    f("theEnd", theEnd);
}

void soundEffectCam2::methods(Methods& m) {
    m("tavlorFallSound", [this] { tavlorFallSound(); });
    m("theEndSound", [this] { theEndSound(); });
}

void soundEffectCam2::tavlorFallSound() {
    playOneShot(*this, tavlorFalls);
}
void soundEffectCam2::theEndSound() {
    playOneShot(*this, theEnd);
}

}  // namespace velmora::game
