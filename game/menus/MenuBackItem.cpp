/*
 * Looks for touches on the item named by tag_. A hit plays the sound, disables that item and
 * starts the camera clip, and the main items are enabled once kCameraMoveSeconds have passed. The
 * tag and clip name are kept as plain pointers, so a subclass must pass strings that outlive it,
 * such as literals.
 */
#include "game/menus/MenuBackItem.h"

#include "game/common/menu_camera.h"
#include "game/common/touch_pick.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"

namespace velmora::game {

void MenuBackItem::fields(Fields& f) {
    f("buttonljud", buttonljud);
    f("cameraAnimation", cameraAnimation);
    f("quitButton", quitButton);
    f("helpButton", helpButton);
    f("playButton", playButton);
    f("highscoreKnapp", highscoreKnapp);
}

void MenuBackItem::update() {
    forEachTouchOn(*this, tag_, [this](GameObject& hit) { press(hit); });
}

void MenuBackItem::press(GameObject& hit) {
    playPressSound(cameraAnimation);
    // The item that was hit switches off, whichever back item it is.
    for (const auto& c : hit.components()) {
        // Compared by className() because the concrete subclass is not known here to name in
        // get<>().
        if (c->className() == className()) c->setEnabled(false);
    }
    playCameraClip(cameraAnimation, cameraClip_);
    startSequence(enableMainAfterMove());
    log().debug("Play!");
}

Sequence MenuBackItem::enableMainAfterMove() {
    co_await wait(kCameraMoveSeconds);
    // PressPlay and PressHelp each switch off all four, so all four come back.
    quitButton->get<PressQuit>().setEnabled(true);
    helpButton->get<PressHelp>().setEnabled(true);
    playButton->get<PressPlay>().setEnabled(true);
    highscoreKnapp->get<PressHighscore>().setEnabled(true);
}

}  // namespace velmora::game
