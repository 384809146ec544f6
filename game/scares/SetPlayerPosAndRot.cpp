/*
 * Runs the secret paper's ending as timed sequences. start() leads through arrival() to reveal(),
 * which shows the family about four seconds in and makes the paper touchable. The touch then
 * starts closingScene(), which runs on the LookAtVelmoraFamily component, drives its ifEnd and
 * ifEndfadeDown flags, and loads the menu.
 */
#include "game/scares/SetPlayerPosAndRot.h"

#include "engine/animation.h"
#include "engine/render.h"
#include "game/common/sound_play.h"
#include "game/scares/LookAtVelmoraFamily.h"

namespace velmora::game {

void SetPlayerPosAndRot::fields(Fields& f) {
    f("player", player);
    f("camera", camera);
    f("family", family);
    f("blackScreen", blackScreen);
    f("congratulationsText", congratulationsText);
    f("theEndText", theEndText);
    f("touchText", touchText);
    f("seeFamilyLjud", seeFamilyLjud);
    f("optionButton", optionButton);
    f("mapButton", mapButton);
    f("scriptHolder", scriptHolder);
}

void SetPlayerPosAndRot::methods(Methods& m) {
    m("clickPaperAnim", [this] { clickPaperAnim(); });
}

void SetPlayerPosAndRot::start() {
    startSequence(arrival());
}

void SetPlayerPosAndRot::clickPaperAnim() {
    // The paper switches itself off a second in, and the closing scene must outlive it.
    scriptHolder->get<LookAtVelmoraFamily>().startSequence(closingScene());
}

Sequence SetPlayerPosAndRot::arrival() {
    co_await wait(2.0f);
    camera::main(scene()).transform().setEulerAngles(kCameraAngles);
    Transform& body = player->transform();
    body.setPosition(kFamilySpot);
    body.setEulerAngles(kFamilyAngles);
    startSequence(reveal());
}

Sequence SetPlayerPosAndRot::reveal() {
    co_await wait(2.0f);
    family->setActive(true);
    touchText->setActive(true);
    // The tag marks the paper as touchable only now that the family is visible; closingScene()
    // replaces it as soon as the paper is touched.
    gameObject().setTag("secretPaperClick");
}

Sequence SetPlayerPosAndRot::closingScene() {
    touchText->setActive(false);
    gameObject().setTag("null");
    playAtPoint(*this, seeFamilyLjud);
    gameObject().get<Animation>().play("SecretPaperExitAnim");
    camera::main(scene()).gameObject().get<Animation>().play("EndRotation");
    co_await wait(1.0f);
    // Hiding the paper stops nothing below, because this sequence was started on scriptHolder's
    // component and not on this one.
    gameObject().setActive(false);
    co_await wait(2.0f);
    LookAtVelmoraFamily& overlays = scriptHolder->get<LookAtVelmoraFamily>();
    overlays.ifEnd = true;
    co_await wait(4.5f);
    // Black comes 7.5 seconds after the touch: 1 + 2 + 4.5. The menu follows at 22.5, after
    // another 2 + 6 + 1 + 6.
    blackScreen->setActive(true);
    overlays.ifEndfadeDown = true;
    overlays.ifEnd = false;
    optionButton->setActive(false);
    mapButton->setActive(false);
    co_await wait(2.0f);
    congratulationsText->setActive(true);
    co_await wait(6.0f);
    congratulationsText->setActive(false);
    co_await wait(1.0f);
    theEndText->setActive(true);
    co_await wait(6.0f);
    scenes().load("Menu");
}

}  // namespace velmora::game
