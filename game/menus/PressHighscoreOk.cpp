/*
 * Looks for touches on the item "ok". A hit hides the board, plays the same sound as opening it
 * and enables the four main items at once, which reverses PressHighscore.
 */
#include "game/menus/PressHighscoreOk.h"

#include "game/common/touch_pick.h"
#include "game/common/visibility.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/SoundHolder.h"

namespace velmora::game {

void PressHighscoreOk::fields(Fields& f) {
    f("quitButton", quitButton);
    f("playButton", playButton);
    f("helpButton", helpButton);
    f("highscoreTavla", highscoreTavla);
    f("highscoreKnapp", highscoreKnapp);
    f("soundHolder", soundHolder);
}

void PressHighscoreOk::update() {
    // The object that was hit is not passed on, because this item does not switch itself off.
    forEachTouchOn(*this, "ok", [this](GameObject&) { press(); });
}

void PressHighscoreOk::press() {
    hide(highscoreTavla);
    soundHolder->get<SoundHolder>().knappexit();
    quitButton->get<PressQuit>().setEnabled(true);
    playButton->get<PressPlay>().setEnabled(true);
    helpButton->get<PressHelp>().setEnabled(true);
    // PressHighscore disabled itself when tapped, so without this the board could not be opened
    // again.
    highscoreKnapp->get<PressHighscore>().setEnabled(true);
}

}  // namespace velmora::game
