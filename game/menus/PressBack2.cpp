/*
 * Looks for touches on the item "back2". A hit disables that item, starts the clip
 * "MenuCameraHelpBack" and brings the four main items back once the camera's move is over. It is
 * the counterpart of PressHelp, which switched them off.
 */
#include "game/menus/PressBack2.h"

#include "game/menus/MenuCamera.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/TouchPick.h"

namespace velmora::game {

void PressBack2::fields(Fields& f) {
    f("buttonljud", buttonljud);
    f("cameraAnimation", cameraAnimation);
    f("quitButton", quitButton);
    f("helpButton", helpButton);
    f("playButton", playButton);
    f("highscoreKnapp", highscoreKnapp);
}

void PressBack2::update() {
    forEachTouchOn(*this, "back2", [this](GameObject& hit) { press(hit); });
}

void PressBack2::press(GameObject& hit) {
    playPressSound(cameraAnimation);
    // The component is taken from the object that was hit, so this one goes off whichever instance
    // saw the touch.
    hit.get<PressBack2>().setEnabled(false);
    playCameraClip(cameraAnimation, "MenuCameraHelpBack");
    startSequence(enableMainAfterMove());
    log().debug("Play!");
}

Sequence PressBack2::enableMainAfterMove() {
    // press() does not wait for this: the clip is already running while the sequence counts out
    // the move.
    co_await wait(kCameraMoveSeconds);
    quitButton->get<PressQuit>().setEnabled(true);
    helpButton->get<PressHelp>().setEnabled(true);
    playButton->get<PressPlay>().setEnabled(true);
    highscoreKnapp->get<PressHighscore>().setEnabled(true);
}

}  // namespace velmora::game
