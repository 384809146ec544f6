#include "game/menus/ClickOptionButtun.h"

#include "game/menus/Visibility.h"

namespace velmora::game {

void ClickOptionButtun::fields(Fields& f) {
    f("optionMenu", optionMenu);
    f("optionButton", optionButton);
    f("joystick", joystick);
    f("btn1", btn1);
}

void ClickOptionButtun::click() {
    show(optionMenu);
    hide(optionButton);
    hide(joystick);
    time().setTimeScale(0);
}

}  // namespace velmora::game
