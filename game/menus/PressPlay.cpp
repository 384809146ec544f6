/*
 * Looks for touches on the item "play". A hit switches off the four main items and starts the clip
 * "MenuCamera". After the move it enables PressBack1, whose own press brings the main items back.
 */
#include "game/menus/PressPlay.h"

#include "game/common/menu_camera.h"
#include "game/common/touch_pick.h"
#include "game/menus/PressBack1.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressQuit.h"

namespace velmora::game {

void PressPlay::fields(Fields& f) {
    f("buttonljud", buttonljud);
    f("cameraAnimation", cameraAnimation);
    f("quitButton", quitButton);
    f("helpButton", helpButton);
    f("backButton1", backButton1);
    f("highscoreKnapp", highscoreKnapp);
}

void PressPlay::update() {
    forEachTouchOn(*this, "play", [this](GameObject& hit) { press(hit); });
}

void PressPlay::press(GameObject& hit) {
    playPressSound(cameraAnimation);
    // The tapped item and the other three go off before the clip starts, so none of them can begin
    // a second move.
    hit.get<PressPlay>().setEnabled(false);
    helpButton->get<PressHelp>().setEnabled(false);
    quitButton->get<PressQuit>().setEnabled(false);
    highscoreKnapp->get<PressHighscore>().setEnabled(false);
    playCameraClip(cameraAnimation, "MenuCamera");
    startSequence(enableBackAfterMove());
    log().debug("Play!");
}

Sequence PressPlay::enableBackAfterMove() {
    // The back item waits for the camera to arrive, since its clip starts from the view this one
    // ends at.
    co_await wait(kCameraMoveSeconds);
    backButton1->get<PressBack1>().setEnabled(true);
}

}  // namespace velmora::game
