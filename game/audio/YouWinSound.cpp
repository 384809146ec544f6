/*
 * Plays the clip from a temporary source at the object's position, so no AudioSource is needed on
 * it.
 */
#include "game/audio/YouWinSound.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void YouWinSound::fields(Fields& f) {
    f("youWinLjud", youWinLjud);
}

void YouWinSound::methods(Methods& m) {
    m("winSound", [this] { winSound(); });
}

void YouWinSound::winSound() {
    playAtPoint(*this, youWinLjud);
}

}  // namespace velmora::game
