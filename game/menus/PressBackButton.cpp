/*
 * Escape, or a call from PauseOnFocusLoss, stops the clock and the sounds, shows the quit dialog
 * and hides the options and joystick controls. Undoing that is left to whatever closes the dialog.
 */
#include "game/menus/PressBackButton.h"

#include "engine/input.h"
#include "game/audio/StopAllSound.h"
#include "game/common/visibility.h"

namespace velmora::game {

void PressBackButton::fields(Fields& f) {
    f("quitGameMenu", quitGameMenu);
    f("audioStop", audioStop);
    f("optionsMenu", optionsMenu);
    f("optionsButton", optionsButton);
    f("joystick", joystick);
    f("joystickRing", joystickRing);
}

void PressBackButton::update() {
    if (input().getKeyDown(keycode::kEscape)) openQuitMenu();
}

void PressBackButton::openQuitMenu() {
    // PauseOnFocusLoss reads this zero as a sign not to open the dialog again.
    time().setTimeScale(0);
    show(quitGameMenu);
    audioStop->get<StopAllSound>().stopSounds();
    hide(optionsMenu);
    hide(optionsButton);
    hide(joystick);
    hide(joystickRing);
}

}  // namespace velmora::game
