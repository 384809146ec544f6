/*
 * Looks for touches on the item "back1". A hit disables that item, starts the clip
 * "MenuCameraBack" and, after the camera's move, enables the four main items. This reverses
 * PressPlay, which switched those four off and enabled this item.
 */
#include "game/menus/PressBack1.h"

#include "game/menus/MenuCamera.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/TouchPick.h"

namespace velmora::game {

void PressBack1::fields(Fields& f) {
    f("buttonljud", buttonljud);
    f("cameraAnimation", cameraAnimation);
    f("quitButton", quitButton);
    f("helpButton", helpButton);
    f("playButton", playButton);
    f("highscoreKnapp", highscoreKnapp);
}

void PressBack1::update() {
    forEachTouchOn(*this, "back1", [this](GameObject& hit) { press(hit); });
}

void PressBack1::press(GameObject& hit) {
    playPressSound(cameraAnimation);
    // Off before the camera starts, so the item is not left on for a second tap during the move.
    hit.get<PressBack1>().setEnabled(false);
    playCameraClip(cameraAnimation, "MenuCameraBack");
    startSequence(enableMainAfterMove());
    log().debug("Play!");
}

Sequence PressBack1::enableMainAfterMove() {
    // Enabling the main items before this wait would let one start another clip while the camera
    // is still moving.
    co_await wait(kCameraMoveSeconds);
    quitButton->get<PressQuit>().setEnabled(true);
    helpButton->get<PressHelp>().setEnabled(true);
    playButton->get<PressPlay>().setEnabled(true);
    highscoreKnapp->get<PressHighscore>().setEnabled(true);
}

}  // namespace velmora::game
