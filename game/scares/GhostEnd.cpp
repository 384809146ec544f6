#include "game/scares/GhostEnd.h"

#include "game/audio/soundPlay.h"

namespace velmora::game {

void GhostEnd::fields(Fields& f) {
    f("Ghostljud", Ghostljud);
}

void GhostEnd::start() {
    OwnClipOnStart::start();
    playAtPoint(*this, Ghostljud);
}

}  // namespace velmora::game
