/*
 * Swaps the options button and the stick for the menu and sets the time scale to 0; ClickNoButton
 * and CloseOptionMenu set it back to 1.
 */
#include "game/menus/ClickOptionButtun.h"

#include "game/common/visibility.h"

namespace velmora::game {

void ClickOptionButtun::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("optionMenu", optionMenu);
    f("optionButton", optionButton);
    f("joystick", joystick);
}

void ClickOptionButtun::click() {
    show(optionMenu);
    hide(optionButton);
    hide(joystick);
    time().setTimeScale(0);
}

}  // namespace velmora::game
