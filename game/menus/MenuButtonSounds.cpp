/*
 * Plays one of two bound clips at this object's position, on a direct call or by name.
 */
#include "game/menus/MenuButtonSounds.h"

namespace velmora::game {

void MenuButtonSounds::fields(Fields& f) {
    f("buttonLjud", buttonLjud);
    f("difficultyLjud", difficultyLjud);
}

void MenuButtonSounds::methods(Methods& m) {
    m("buttonClick", [this] { buttonClick(); });
    m("difficultyClick", [this] { difficultyClick(); });
}

void MenuButtonSounds::buttonClick() {
    // The position is read at each call, so a moved object sounds from its new place.
    audio().playClipAtPoint(buttonLjud, transform().position());
}

void MenuButtonSounds::difficultyClick() {
    audio().playClipAtPoint(difficultyLjud, transform().position());
}

}  // namespace velmora::game
