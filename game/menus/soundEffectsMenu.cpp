/*
 * Plays one click sound when buttonClick is called, either directly or through its bound name; the
 * AudioSource must be on the same object.
 */
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void soundEffectsMenu::fields(Fields& f) {
    f("knappLjud", knappLjud);
}

void soundEffectsMenu::methods(Methods& m) {
    m("buttonClick", [this] { buttonClick(); });
}

void soundEffectsMenu::buttonClick() {
    gameObject().get<AudioSource>().playOneShot(knappLjud, 1);
}

}  // namespace velmora::game
