/*
 * Runs the closing scene as a single sequence begun by start() and paced only by waits, so each
 * step's moment is the sum of the waits before it. The cameras switch 14 seconds in, the pictures
 * fall at 17, the end text shows at 20 and the menu call comes at 28.
 */
#include "game/player/endTextFade.h"

#include "engine/ads.h"
#include "engine/animation.h"
#include "game/ads/PlayAds.h"
#include "game/audio/soundEffectCam2.h"

namespace velmora::game {

void endTextFade::fields(Fields& f) {
    f("skyltEndText", skyltEndText);
    f("headCamera", headCamera);
    f("endCamera", endCamera);
    f("blackScreen", blackScreen);
    f("baby", baby);
    f("velmoraTavla", velmoraTavla);
    f("velmoraMomTavla", velmoraMomTavla);
    f("tavlorSoundHolder", tavlorSoundHolder);
    f("theEndText", theEndText);
    f("joystick", joystick);
    f("gameController", gameController);
}

void endTextFade::start() {
    startSequence(closingScene());
}

Sequence endTextFade::closingScene() {
    co_await wait(6.0f);
    skyltEndText->crossFadeAlpha(0, 6.0f, false);
    // The fade above takes 6 of these 8 seconds, which leaves 2 with the text gone before the
    // cameras switch.
    co_await wait(8.0f);
    joystick->setActive(false);
    headCamera->setActive(false);
    blackScreen->setActive(false);
    endCamera->setActive(true);
    baby->setActive(true);
    co_await wait(3.0f);
    dropPicture(*velmoraTavla, "VelmoraTavla");
    dropPicture(*velmoraMomTavla, "VelmoraMomTavla");
    soundEffectCam2& sounds = tavlorSoundHolder->get<soundEffectCam2>();
    sounds.tavlorFallSound();
    co_await wait(3.0f);
    tavlorSoundHolder->get<soundEffectCam2>().theEndSound();
    blackScreen->setActive(true);
    theEndText->setActive(true);
    co_await wait(5.0f);
    ads().loadInterstitial();
    co_await wait(3.0f);
    gameController->get<PlayAds>().toMainMenu();
}

void endTextFade::dropPicture(GameObject& holder, const std::string& clip) {
    Animation& picture = holder.get<Animation>();
    // Speed belongs to the single clip and is set before it plays: at 0.6, a 3-second clip lasts 5
    // seconds.
    picture[clip].speed = kPictureSpeed;
    picture.play(clip);
}

}  // namespace velmora::game
