/*
 * Undoes a pause in one click: the time scale returns to 1, the quit dialog gives way to the
 * options button and the playing controls, and StopAllSound is told to start the sounds again.
 */
#include "game/menus/ClickCancelButton.h"

#include "game/audio/StopAllSound.h"
#include "game/common/visibility.h"

namespace velmora::game {

void ClickCancelButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("quitGameMenu", quitGameMenu);
    f("audioStop", audioStop);
    f("optionsButton", optionsButton);
    f("joystick", joystick);
    f("joystickRing", joystickRing);
    f("reloadButton", reloadButton);
    f("fireButton", fireButton);
}

void ClickCancelButton::click() {
    time().setTimeScale(1);
    hide(quitGameMenu);
    show(optionsButton);
    show(joystick);
    show(joystickRing);
    show(reloadButton);
    show(fireButton);
    audioStop->get<StopAllSound>().startSounds();
}

}  // namespace velmora::game
