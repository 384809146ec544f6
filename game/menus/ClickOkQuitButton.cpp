/*
 * Puts the time scale back to 1 before asking startGameOverAds for the main menu, so that flow
 * begins with time running, then hides the options.
 */
#include "game/menus/ClickOkQuitButton.h"

#include "game/ads/startGameOverAds.h"
#include "game/common/visibility.h"

namespace velmora::game {

void ClickOkQuitButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("gameController", gameController);
    f("optionMenu", optionMenu);
}

void ClickOkQuitButton::click() {
    time().setTimeScale(1);
    gameController->get<startGameOverAds>().toMainMenu();
    hide(optionMenu);
}

}  // namespace velmora::game
