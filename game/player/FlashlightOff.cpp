/*
 * Runs a timed scare when the player enters the trigger. Entry stops the bob and step sound, takes
 * away movement and touch input and turns off the directional light; flicker then plays the
 * failing ambient light and hands over to lightOn, which shows the face and gives everything back.
 * By the waits alone, the player is held for 8.5 seconds.
 */
#include "game/player/FlashlightOff.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "game/audio/PlaySounds.h"
#include "game/common/names.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"

namespace velmora::game {

namespace {
constexpr Color kDim{0.29f, 0.33f, 0.38f, 1};
constexpr Color kBright{0.74f, 0.87f, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
}  // namespace

void FlashlightOff::fields(Fields& f) {
    f("soundHolder", soundHolder);
    f("stopMovement", stopMovement);
    f("touchArea", touchArea);
    f("animationHolder", animationHolder);
    f("face", face);
    f("directionalLight", directionalLight);
}

void FlashlightOff::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    // Once the controller is disabled below, its update no longer calls stopwalk, so the bob and
    // step sound have to be stopped here.
    animationHolder->get<Animation>().stop(clips::kHeadBobAnimation);
    soundHolder->get<Footsteps>().gameObject().get<AudioSource>().stop();
    stopMovement->get<FPSControllerNEW>().setEnabled(false);
    touchArea->setActive(false);
    directionalLight->setActive(false);
    startSequence(flicker());
}

Sequence FlashlightOff::flicker() {
    PlaySounds& sounds = soundHolder->get<PlaySounds>();
    sounds.flickerLight();
    render().setAmbientLight(kDim);
    co_await wait(0.1f);
    render().setAmbientLight(kBright);
    co_await wait(0.1f);
    render().setAmbientLight(kDim);
    co_await wait(0.1f);
    render().setAmbientLight(kBlack);
    // Ambient light stays black through this wait and the next, 3.7 seconds in all, with the
    // button sound in between.
    co_await wait(1.0f);
    soundHolder->get<PlaySounds>().lightButton();
    co_await wait(2.7f);
    startSequence(lightOn());
}

Sequence FlashlightOff::lightOn() {
    render().setAmbientLight(kBright);
    co_await wait(1.5f);
    face->setActive(true);
    soundHolder->get<PlaySounds>().velmoraFace();
    co_await wait(3.0f);
    face->setActive(false);
    directionalLight->setActive(true);
    stopMovement->get<FPSControllerNEW>().setEnabled(true);
    touchArea->setActive(true);
    // Destroying the trigger makes the scare happen once, and it comes after movement, touch area
    // and light are restored.
    destroy(gameObject());
}

}  // namespace velmora::game
