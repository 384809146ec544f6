/*
 * Two sounds, each with its own method that can also be called by name.
 */
#include "game/menus/MenuSounds.h"

namespace velmora::game {

void MenuSounds::fields(Fields& f) {
    f("clickSound", clickSound);
    f("diffclickSound", diffclickSound);
}

void MenuSounds::methods(Methods& m) {
    m("buttonClick", [this] { buttonClick(); });
    m("diffbuttonClick", [this] { diffbuttonClick(); });
}

void MenuSounds::buttonClick() {
    // The clip plays at a point, taken from this object's transform at the moment of the call.
    audio().playClipAtPoint(clickSound, transform().position());
}

void MenuSounds::diffbuttonClick() {
    audio().playClipAtPoint(diffclickSound, transform().position());
}

}  // namespace velmora::game
