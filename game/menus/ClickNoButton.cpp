#include "game/menus/ClickNoButton.h"

#include "game/menus/Visibility.h"

namespace velmora::game {

void ClickNoButton::fields(Fields& f) {
    f("optionsMenu", optionsMenu);
    f("joystick", joystick);
    f("joystickRing", joystickRing);
    f("btn1", btn1);
}

void ClickNoButton::click() {
    time().setTimeScale(1);
    hide(optionsMenu);
    show(joystick);
    show(joystickRing);
}

}  // namespace velmora::game
