/*
 * Switches one audio source between two breath clips and, while fadeDown is set, lowers its volume
 * frame by frame.
 */
#include "game/monster/monsterBreathing.h"

#include "game/common/monster_sound_loops.h"

namespace velmora::game {

void monsterBreathing::fields(Fields& f) {
    f("walkBreath", walkBreath);
    f("huntBreath", huntBreath);
    f("walking", walking);
    f("hunting", hunting);
    f("fadeDown", fadeDown);
}

void monsterBreathing::start() {
    gameObject().get<AudioSource>().clip = walkBreath;
}

// Unlike the footsteps, the breath keeps playing while it fades.
void monsterBreathing::update() {
    if (!fadeDown) return;
    AudioSource& source = gameObject().get<AudioSource>();
    if (fadeStep(source, time().deltaTime())) {
        fadeDown = false;
        // Pins the volume to exactly zero when the fade reports its end.
        source.setVolume(0);
    }
}

void monsterBreathing::Walking() {
    // Walking() and Hunting() pass the two flags in opposite order, the wanted loop's first.
    switchLoop(gameObject().get<AudioSource>(), walkBreath, walking, hunting);
}

void monsterBreathing::Hunting() {
    switchLoop(gameObject().get<AudioSource>(), huntBreath, hunting, walking);
}

}  // namespace velmora::game
