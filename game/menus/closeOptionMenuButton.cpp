#include "game/menus/closeOptionMenuButton.h"

#include "game/menus/Visibility.h"

namespace velmora::game {

void closeOptionMenuButton::fields(Fields& f) {
    f("optionMenu", optionMenu);
    f("joystick", joystick);
    f("joystickRing", joystickRing);
    f("btn1", btn1);
}

void closeOptionMenuButton::click() {
    hide(optionMenu);
    show(joystick);
    show(joystickRing);
    time().setTimeScale(1);
}

}  // namespace velmora::game
