/*
 * A click plays its sound at the button's own position, stops the sounds through StopAllSound,
 * shows the fade and starts a sequence that loads the menu scene four real seconds later.
 */
#include "game/menus/ClickOK.h"

#include "game/audio/StopAllSound.h"
#include "game/common/visibility.h"

namespace velmora::game {

void ClickOK::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("audioStop", audioStop);
    f("fadeOut", fadeOut);
    f("KlickLjud", KlickLjud);
}

void ClickOK::click() {
    audio().playClipAtPoint(KlickLjud, transform().position());
    audioStop->get<StopAllSound>().stopSounds();
    show(fadeOut);
    startSequence(leaveForMainMenu());
}

Sequence ClickOK::leaveForMainMenu() {
    co_await waitUnscaled(4);
    scenes().load("MainMenu");
}

}  // namespace velmora::game
