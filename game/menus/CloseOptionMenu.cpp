#include "game/menus/CloseOptionMenu.h"

#include "game/menus/Visibility.h"

namespace velmora::game {

void CloseOptionMenu::fields(Fields& f) {
    f("optionMenu", optionMenu);
    f("fireButton", fireButton);
    f("reloadButton", reloadButton);
    f("joystick", joystick);
    f("joystickring", joystickring);
    f("btn1", btn1);
}

void CloseOptionMenu::click() {
    time().setTimeScale(1);
    hide(optionMenu);
    show(fireButton);
    show(reloadButton);
    show(joystick);
    show(joystickring);
}

}  // namespace velmora::game
