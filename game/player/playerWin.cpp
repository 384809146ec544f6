/*
 * PlayerWin(), also bound by name, starts a 0.3-second blackout together with a sequence that
 * activates the sign after one second, when the screen has been black for about 0.7 seconds.
 */
#include "game/player/playerWin.h"

namespace velmora::game {

void playerWin::fields(Fields& f) {
    f("gameController", gameController);
    f("blackScreen", blackScreen);
    f("endTextSkylt", endTextSkylt);
}

void playerWin::methods(Methods& m) {
    m("PlayerWin", [this] { PlayerWin(); });
}

void playerWin::PlayerWin() {
    blackScreen->crossFadeAlpha(1, kBlackoutSeconds, false);
    startSequence(showEndText());
}

Sequence playerWin::showEndText() {
    co_await wait(1.0f);
    endTextSkylt->setActive(true);
}

}  // namespace velmora::game
