/*
 * Plays two roar clips at the monster's position. Each has its own flag, set once it plays and
 * left set, so it stays silent until the flag is cleared from outside.
 */
#include "game/monster/PLaySoundeffects.h"

namespace velmora::game {

void PLaySoundeffects::fields(Fields& f) {
    f("monsterRoarLjud", monsterRoarLjud);
    f("monsterRoarLjud2", monsterRoarLjud2);
    f("soundPlaying", soundPlaying);
    f("soundPlaying2", soundPlaying2);
}

void PLaySoundeffects::playRoar() {
    roarOnce(monsterRoarLjud, soundPlaying);
}

void PLaySoundeffects::playRoar2() {
    roarOnce(monsterRoarLjud2, soundPlaying2);
}

void PLaySoundeffects::roarOnce(const Asset<AudioClip>& roar, bool& played) {
    // A roar asked for while the object's own source is playing is dropped, not queued; its flag
    // stays false, so a later call can still play it.
    if (played || gameObject().get<AudioSource>().isPlaying()) return;
    audio().playClipAtPoint(roar, transform().position());
    played = true;
}

}  // namespace velmora::game
