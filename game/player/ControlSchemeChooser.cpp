/*
 * Stops scaled time when the level starts and waits for one of two bound choices. Each choice
 * first runs beginLevel, which hides the screen and lets time run again, and then enables the
 * control components of its own scheme.
 */
#include "game/player/ControlSchemeChooser.h"

#include "game/common/visibility.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/EpicCitadelControl.h"
#include "game/player/FPSControllerNEW.h"

namespace velmora::game {

void ControlSchemeChooser::fields(Fields& f) {
    f("startScreen", startScreen);
    f("joystick", joystick);
    f("touchArea", touchArea);
    f("walk", walk);
    f("look", look);
    f("twoFinger", twoFinger);
}

void ControlSchemeChooser::methods(Methods& m) {
    m("chooseStick", [this] { chooseStick(); });
    m("chooseTwoFinger", [this] { chooseTwoFinger(); });
}

void ControlSchemeChooser::start() {
    time().setTimeScale(0);
}

void ControlSchemeChooser::chooseStick() {
    beginLevel();
    show(joystick);
    show(touchArea);
    // Showing the widgets is not enough: the components that read them are enabled separately.
    walk->setEnabled(true);
    look->setEnabled(true);
}

void ControlSchemeChooser::chooseTwoFinger() {
    beginLevel();
    twoFinger->setEnabled(true);
}

void ControlSchemeChooser::beginLevel() {
    hide(startScreen);
    time().setTimeScale(1);
}

}  // namespace velmora::game
