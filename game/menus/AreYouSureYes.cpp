/*
 * The work is offered to the scene under a method name instead of a click override: it starts
 * PlayAds on its way to the menu, hides the question and sets time running at scale 1.
 */
#include "game/menus/AreYouSureYes.h"

#include "game/ads/PlayAds.h"
#include "game/common/visibility.h"

namespace velmora::game {

void AreYouSureYes::fields(Fields& f) {
    f("savedValue", savedValue);
    f("gameController", gameController);
    f("AreYouSureMenu", AreYouSureMenu);
}

void AreYouSureYes::methods(Methods& m) {
    m("goBackToMenu", [this] { goBackToMenu(); });
}

void AreYouSureYes::goBackToMenu() {
    gameController->get<PlayAds>().toMainMenu();
    hide(AreYouSureMenu);
    time().setTimeScale(1);
}

}  // namespace velmora::game
