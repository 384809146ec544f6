/*
 * Looks for touches on the item "help". A hit switches off all four main items, this one included,
 * and starts the clip "MenuCameraHelp". Once the move is over the back item is enabled, and
 * PressBack2 leads back from there.
 */
#include "game/menus/PressHelp.h"

#include "game/common/menu_camera.h"
#include "game/common/touch_pick.h"
#include "game/menus/PressBack2.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"

namespace velmora::game {

void PressHelp::fields(Fields& f) {
    f("cameraAnimation", cameraAnimation);
    f("quitButton", quitButton);
    f("playButton", playButton);
    f("backButton2", backButton2);
    f("highscoreKnapp", highscoreKnapp);
}

void PressHelp::update() {
    forEachTouchOn(*this, "help", [this](GameObject& hit) { press(hit); });
}

void PressHelp::press(GameObject& hit) {
    playPressSound(cameraAnimation);
    hit.get<PressHelp>().setEnabled(false);
    // The other items go off too, or a tap on one could send the camera elsewhere during the move.
    quitButton->get<PressQuit>().setEnabled(false);
    playButton->get<PressPlay>().setEnabled(false);
    highscoreKnapp->get<PressHighscore>().setEnabled(false);
    playCameraClip(cameraAnimation, "MenuCameraHelp");
    startSequence(enableBackAfterMove());
    log().debug("Help!");
}

Sequence PressHelp::enableBackAfterMove() {
    // Until this wait ends neither the main items nor the back item are on.
    co_await wait(kCameraMoveSeconds);
    backButton2->get<PressBack2>().setEnabled(true);
}

}  // namespace velmora::game
