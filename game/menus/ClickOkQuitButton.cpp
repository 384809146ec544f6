#include "game/menus/ClickOkQuitButton.h"

#include "game/ads/startGameOverAds.h"
#include "game/menus/Visibility.h"

namespace velmora::game {

void ClickOkQuitButton::fields(Fields& f) {
    f("gameController", gameController);
    f("optionMenu", optionMenu);
    f("btn1", btn1);
}

void ClickOkQuitButton::click() {
    time().setTimeScale(1);
    gameController->get<startGameOverAds>().toMainMenu();
    hide(optionMenu);
}

}  // namespace velmora::game
