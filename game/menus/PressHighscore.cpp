/*
 * Looks for touches on the item "highscore". A hit shows the board and switches off the four main
 * items, and PressHighscoreOk puts both right again. No camera moves, so it all happens at once,
 * with no sequence to wait for.
 */
#include "game/menus/PressHighscore.h"

#include "game/common/touch_pick.h"
#include "game/common/visibility.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/SoundHolder.h"

namespace velmora::game {

void PressHighscore::fields(Fields& f) {
    f("quitButton", quitButton);
    f("playButton", playButton);
    f("helpButton", helpButton);
    f("highscoreTavla", highscoreTavla);
    f("soundHolder", soundHolder);
}

void PressHighscore::update() {
    forEachTouchOn(*this, "highscore", [this](GameObject& hit) { press(hit); });
}

void PressHighscore::press(GameObject& hit) {
    show(highscoreTavla);
    soundHolder->get<SoundHolder>().knappexit();
    hit.get<PressHighscore>().setEnabled(false);
    // With these off, a tap while the board is up does not also work the menu.
    quitButton->get<PressQuit>().setEnabled(false);
    playButton->get<PressPlay>().setEnabled(false);
    helpButton->get<PressHelp>().setEnabled(false);
}

}  // namespace velmora::game
