/*
 * Swaps the options panel for the two stick objects on a click and lets time run again.
 */
#include "game/menus/closeOptionMenuButton.h"

#include "game/common/visibility.h"

namespace velmora::game {

void closeOptionMenuButton::fields(Fields& f) {
    // Without this call the base button's own fields would go unregistered.
    OnScreenButton::fields(f);
    f("optionMenu", optionMenu);
    f("joystick", joystick);
    f("joystickRing", joystickRing);
}

void closeOptionMenuButton::click() {
    hide(optionMenu);
    show(joystick);
    show(joystickRing);
    time().setTimeScale(1);
}

}  // namespace velmora::game
