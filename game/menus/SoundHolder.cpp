/*
 * Plays two menu sounds through methods bound by name, so they can be called without knowing this
 * class.
 */
#include "game/menus/SoundHolder.h"

namespace velmora::game {

void SoundHolder::fields(Fields& f) {
    f("KnappLjud", KnappLjud);
    f("KnappExit", KnappExit);
}

void SoundHolder::methods(Methods& m) {
    m("knappTryckning", [this] { knappTryckning(); });
    m("knappexit", [this] { knappexit(); });
}

void SoundHolder::knappTryckning() {
    // The source plays the clip it already holds and must sit on this object.
    gameObject().get<AudioSource>().play();
}

void SoundHolder::knappexit() {
    audio().playClipAtPoint(KnappExit, transform().position());
}

}  // namespace velmora::game
