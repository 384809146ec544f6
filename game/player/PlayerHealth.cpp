/*
 * Keeps the player's health and drives what depends on it: blood overlays, slider, music and the
 * death sequence. Strikes and the drain only lower health; update() is where zero is noticed and
 * playerDead() is started. That sequence sets deadPlayer, which stops further updates and turning,
 * then freezes monster and player before handing over to PlayerDead. start() must come first,
 * since the camera script it looks up is needed when the player is frozen.
 */
#include "game/player/PlayerHealth.h"

#include "engine/animation.h"
#include "engine/render.h"
#include "game/audio/PlayMusic.h"
#include "game/common/names.h"
#include "game/monster/AIfollow.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/PlayerDead.h"
#include "game/setup/WhenScenStarts.h"

namespace velmora::game {

void PlayerHealth::fields(Fields& f) {
    f("target", target);
    f("monster", monster);
    f("monsterHand", monsterHand);
    f("player", player);
    f("speed", speed);
    f("HealthDownSpeed", HealthDownSpeed);
    f("playerHead", playerHead);
    f("bloodScreen", bloodScreen);
    f("rivenScreen", rivenScreen);
    f("bloodScreenVelmora", bloodScreenVelmora);
    f("healthDecayRateBlood", healthDecayRateBlood);
    f("health", health);
    f("differentHealtNumbers", differentHealtNumbers);
    f("maxHealth", maxHealth);
    f("healthSlider", healthSlider);
    f("playerBleed", playerBleed);
    f("playerRiven", playerRiven);
    f("stopWalk", stopWalk);
    f("animationHolder", animationHolder);
    f("deadPlayer", deadPlayer);
    f("joystickMovement", joystickMovement);
    f("swipeMovement", swipeMovement);
    f("OptionButton", OptionButton);
    f("gardeDoorsButton", gardeDoorsButton);
    f("playerGethit", playerGethit);
    f("seeVelmoraFreeze", seeVelmoraFreeze);
    f("screenSoundHolder", screenSoundHolder);
    f("playerIsDead", playerIsDead);
    f("fadeMusic", fadeMusic);
    f("healthFull", healthFull);
    f("momAnimHolder", momAnimHolder);
    f("gameController", gameController);
}

void PlayerHealth::methods(Methods& m) {
    m("playerHit", [this] { playerHit(); });
    m("HealthDecrease", [this] { HealthDecrease(); });
    m("HealthDecreaseBlood", [this] { HealthDecreaseBlood(); });
    m("HealthIncreaseBlood", [this] { HealthIncreaseBlood(); });
    m("faceGhost", [this] { faceGhost(); });
    m("SetHealth", [this](float value) { SetHealth(value); });
}

void PlayerHealth::start() {
    // The bar starts at the health the player starts with, not at an empty copy of it.
    healthSlider->setValue(health);
    // The scene needs an object of this name carrying CameraFollowExample, because the result is
    // used at once and again in freezePlayer().
    playerStop = scene().find("Main Camera");
    playerStopscript = playerStop->get<CameraFollowExample>();
    bloodScreenVelmora->setAlpha(0);
    health = maxHealth;
}

void PlayerHealth::update() {
    // Stands before the death check so that the music can go on fading after the player has died.
    if (fadeMusic) screenSoundHolder->get<PlayMusic>().fadeDown();
    if (deadPlayer) return;
    if (health > 100) health = 100;
    if (monster->gameObject().get<AIfollow>().velmoraActive) HealthIncreaseBlood();
    // Health is tested here and not in the methods that lower it, so a fatal strike takes effect
    // at the next update.
    if (health <= 0 && !deadPlayer) startSequence(playerDead());
}

void PlayerHealth::playerHit() {
    audio().playClipAtPoint(playerGethit, transform().position());
    HealthDecrease();
}

// Takes one fixed strike off the health and turns on both strike overlays. The slider is not
// touched here; it catches up when one of the blood methods next runs.
void PlayerHealth::HealthDecrease() {
    healthFull = false;
    bloodScreen->setEnabled(true);
    rivenScreen->setEnabled(true);
    playerBleed = true;
    playerRiven = true;
    health -= differentHealtNumbers;
    startSequence(HealthIncrease());
}

// Gives no health back: it only clears playerRiven 0.2 seconds after a strike.
Sequence PlayerHealth::HealthIncrease() {
    co_await wait(0.2f);
    playerRiven = false;
}

void PlayerHealth::HealthDecreaseBlood() {
    bloodScreenVelmora->setEnabled(true);
    // Scaled by frame time, so HealthDownSpeed is health lost per second if this is called every
    // frame: at 10, half a second costs 5.
    health -= time().deltaTime() * HealthDownSpeed;
    screenSoundHolder->get<PlayMusic>().fadeUp();
    gameController->get<WhenScenStarts>().seeVelmora = true;
    healthSlider->setValue(health);
}

// Ends the effects of being seen by clearing the flag, fading the music and refreshing the slider.
// The health value itself stays as it is.
void PlayerHealth::HealthIncreaseBlood() {
    gameController->get<WhenScenStarts>().seeVelmora = false;
    PlayMusic& music = screenSoundHolder->get<PlayMusic>();
    music.fadeDown();
    healthSlider->setValue(health);
    // Until the track has gone silent it fades at twice the rate.
    if (!healthFull) music.fadeDown();
}

void PlayerHealth::SetHealth(float value) {
    healthSlider->setValue(value);
}

// Turns body and head part of the way toward the target, so repeated calls are needed to complete
// the turn. Calls do nothing during the freeze or after death.
void PlayerHealth::faceGhost() {
    if (seeVelmoraFreeze || deadPlayer) return;
    const Camera& eye = camera::main(scene());
    // The direction is measured from the middle of the screen on the near plane, so it is the view
    // that lines up with the target and not the body's origin.
    const Vec3 centre =
        eye.screenToWorldPoint({static_cast<float>(eye.pixelWidth() / 2),
                                static_cast<float>(eye.pixelHeight() / 2), eye.nearClipPlane});
    const Quat towardsGhost = lookRotation(target->transform().position() - centre);
    // This is a share of the remaining angle: at 60 frames per second and speed 20 it is about
    // 0.33, so the turn slows as it nears the target.
    const float turn = time().deltaTime() * speed;
    transform().setRotation(slerp(transform().rotation(), towardsGhost, turn));
    playerHead->setRotation(slerp(playerHead->rotation(), towardsGhost, turn));
    startSequence(seeVelmora());
}

// Turning stays possible for the first half second, then faceGhost() is blocked for two seconds.
Sequence PlayerHealth::seeVelmora() {
    co_await wait(0.5f);
    seeVelmoraFreeze = true;
    co_await wait(2.0f);
    seeVelmoraFreeze = false;
}

Sequence PlayerHealth::playerDead() {
    // Set before the first wait, so that update() returns early and does not start this sequence
    // again.
    deadPlayer = true;
    playerIsDead = true;
    Animation& body = animationHolder->get<Animation>();
    body["PlayerDie"].speed = 0.8f;
    body.play("PlayerDie");
    freezeMonster();
    health = 0;
    freezePlayer();
    // Leaves time for the fall. PlayerDead then waits 3.5 and 3 seconds more, so the menu call
    // comes about 8.5 seconds after death.
    co_await wait(2.0f);
    gameController->get<PlayerDead>().playerLost();
}

// Stops the hunt and the attack, puts the monster in its idle clip, and switches off its hand and
// the faceGhost() target.
void PlayerHealth::freezeMonster() {
    AIfollow& hunter = monster->gameObject().get<AIfollow>();
    hunter.PlayerDead = true;
    hunter.stopfollowPlayer();
    hunter.attackingPlayer = false;
    momAnimHolder->get<Animation>().crossFade(clips::kIdle);
    monsterHand->setActive(false);
    target->setActive(false);
}

void PlayerHealth::freezePlayer() {
    stopWalk->get<Footsteps>().stopwalk();
    FPSControllerNEW& walking = player->get<FPSControllerNEW>();
    walking.forwardSpeed = walking.backwardSpeed = walking.sidestepSpeed = 0;
    playerStopscript->setEnabled(false);
    // Loops over pointers to the members, so the references themselves are not copied into the
    // list.
    for (const Ref<GameObject>* control :
         {&joystickMovement, &swipeMovement, &OptionButton, &gardeDoorsButton}) {
        (*control)->setActive(false);
    }
    stopWalk->setTag(tags::kUntagged);
}

}  // namespace velmora::game
