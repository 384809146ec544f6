/*
 * Both sounds go through this object's own AudioSource as one-shots, so the object must carry one,
 * and starting either leaves whatever that source is playing alone.
 */
#include "game/audio/playSoundEffects.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void playSoundEffects::fields(Fields& f) {
    f("monsterHeadsSound", monsterHeadsSound);
    f("endSound", endSound);
}

void playSoundEffects::methods(Methods& m) {
    m("monsterHeads", [this] { monsterHeads(); });
    m("playEndSound", [this] { playEndSound(); });
}

void playSoundEffects::monsterHeads() {
    playOneShot(*this, monsterHeadsSound);
}
void playSoundEffects::playEndSound() {
    playOneShot(*this, endSound);
}

}  // namespace velmora::game
