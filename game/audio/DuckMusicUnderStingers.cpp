#include "game/audio/DuckMusicUnderStingers.h"

namespace velmora::game {

void DuckMusicUnderStingers::fields(Fields& f) {
    f("clips", clips);
    f("depth", depth);
    f("others", others);
    f("release", release);
}

void DuckMusicUnderStingers::awake() {
    audio().setDucking({clips, depth, others, release});
}

// The next scene's music must not give way to this one's stingers.
void DuckMusicUnderStingers::onDestroy() {
    audio().setDucking({});
}

}  // namespace velmora::game
