/*
 * Keeps one audio source on the walking or the hunting loop, with a flag for each. Both switches
 * go through switchLoop, which gets the wanted flag first and the other second.
 */
#include "game/monster/FootstepSoundMonster.h"

#include "game/common/monster_sound_loops.h"

namespace velmora::game {

void FootstepSoundMonster::fields(Fields& f) {
    f("footstepwalk", footstepwalk);
    f("footstepHunt", footstepHunt);
    f("walking", walking);
    f("hunting", hunting);
    f("fadeDown", fadeDown);
}

void FootstepSoundMonster::start() {
    gameObject().get<AudioSource>().clip = footstepwalk;
}

void FootstepSoundMonster::update() {
    if (!fadeDown) return;
    AudioSource& source = gameObject().get<AudioSource>();
    const bool silent = fadeStep(source, time().deltaTime());
    source.stop();
    // Once fadeStep reports silence the request clears itself, so later frames return early until
    // `fadeDown` is set again.
    if (silent) {
        fadeDown = false;
        source.setVolume(0);
    }
}

void FootstepSoundMonster::FootstepWalk() {
    switchLoop(gameObject().get<AudioSource>(), footstepwalk, walking, hunting);
}

void FootstepSoundMonster::FootstepHunt() {
    switchLoop(gameObject().get<AudioSource>(), footstepHunt, hunting, walking);
}

void FootstepSoundMonster::FootstepStop() {
    gameObject().get<AudioSource>().stop();
    walking = false;
    hunting = false;
}

}  // namespace velmora::game
