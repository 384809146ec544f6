/*
 * Sets time running again and swaps the options for the stick and its ring; unlike
 * CloseOptionMenu, it leaves the fire and reload buttons alone.
 */
#include "game/menus/ClickNoButton.h"

#include "game/common/visibility.h"

namespace velmora::game {

void ClickNoButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("optionsMenu", optionsMenu);
    f("joystick", joystick);
    f("joystickRing", joystickRing);
}

void ClickNoButton::click() {
    time().setTimeScale(1);
    hide(optionsMenu);
    show(joystick);
    show(joystickRing);
}

}  // namespace velmora::game
