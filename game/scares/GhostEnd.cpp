/*
 * On start, plays the clip chosen by the constructor and then the ghost's sound.
 */
#include "game/scares/GhostEnd.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void GhostEnd::fields(Fields& f) {
    f("Ghostljud", Ghostljud);
}

void GhostEnd::start() {
    // This override replaces the base start(), so without this call the clip would not play.
    OwnClipOnStart::start();
    playAtPoint(*this, Ghostljud);
}

}  // namespace velmora::game
