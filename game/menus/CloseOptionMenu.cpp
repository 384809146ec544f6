/*
 * Sets the time scale back to 1, which ends a pause such as ClickOptionButtun's, and swaps the
 * options for the fire, reload and stick controls.
 */
#include "game/menus/CloseOptionMenu.h"

#include "game/common/visibility.h"

namespace velmora::game {

void CloseOptionMenu::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("optionMenu", optionMenu);
    f("fireButton", fireButton);
    f("reloadButton", reloadButton);
    f("joystick", joystick);
    f("joystickring", joystickring);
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
