/*
 * Drains or restores health on request and shows the loss as the opacity of a blood overlay. Both
 * kinds of damage go through bleed(), which redraws the overlay and calls die() the first time
 * health reaches zero. From there two chained sequences swap the models, show the black screen and
 * load the menu. start() must run before any damage, because it records the health that the
 * overlay and the recovery are measured against.
 */
#include "game/player/PlayerHealthOwn.h"

#include "engine/animation.h"
#include "game/audio/PlayMusic.h"
#include "game/player/FPSControllerNEW.h"

namespace velmora::game {

namespace {
constexpr float kAttackClipSpeed = 0.5f;
// The three waits run one after another, so the menu loads 1.8 + 2.4 + 7 = 11.2 seconds after
// death.
constexpr float kBeforeSheBendsOver = 1.8f;
constexpr float kBeforeBlackScreen = 2.4f;
constexpr float kGameOverShown = 7;
}  // namespace

void PlayerHealthOwn::fields(Fields& f) {
    f("staticRenderer", staticRenderer);
    f("health", health);
    f("healthDecayRate", healthDecayRate);
    f("gameOver", gameOver);
    f("BlackScreen", BlackScreen);
    f("stopMovement", stopMovement);
    f("touchArea", touchArea);
    f("target", target);
    f("speed", speed);
    f("screenSoundHolder", screenSoundHolder);
    f("stopWraith", stopWraith);
    f("velmoraAnim", velmoraAnim);
    f("dead", dead);
    f("playerDieAnim", playerDieAnim);
    f("velmoraOverPlayer", velmoraOverPlayer);
    f("optionButton", optionButton);
    f("strikeDamage", strikeDamage);
    f("playerGethit", playerGethit);
    f("startingHealth", startingHealth);
}

void PlayerHealthOwn::methods(Methods& m) {
    m("DecreaseHealth", [this] { DecreaseHealth(); });
    m("IncreaseHealth", [this] { IncreaseHealth(); });
    m("faceGhost", [this] { faceGhost(); });
    m("playerHit", [this] { playerHit(); });
}

void PlayerHealthOwn::start() {
    // Taken from the health set at the start, so a level can begin with another amount and still
    // have a clear overlay at full health.
    startingHealth = health;
    // An object of this name takes precedence over the renderer set in the field, which serves
    // only when none is found.
    if (Ref<GameObject> blood = scene().find("ScreenEffectBlood")) {
        staticRenderer = blood->get<MeshRenderer>();
    }
    staticRenderer->material.color.a = 0;
}

void PlayerHealthOwn::showBlood() {
    // At 100 starting health, 75 left gives an opacity of 0.25 and 0 left gives 1. The starting
    // health must not be zero, as it is the divisor.
    staticRenderer->material.color.a = 1 - health / startingHealth;
}

void PlayerHealthOwn::DecreaseHealth() {
    Animation& attacker = velmoraAnim->get<Animation>();
    attacker.play("Attack");
    attacker["Attack"].speed = kAttackClipSpeed;
    // The same rate serves drain and recovery, so a second of attack is undone by a second of
    // pause.
    health -= healthDecayRate * time().deltaTime();
    screenSoundHolder->get<PlayMusic>().fadeUp();
    bleed();
}

void PlayerHealthOwn::playerHit() {
    // Blows after death make no sound and cost nothing.
    if (dead) return;
    audio().playClipAtPoint(playerGethit, transform().position());
    health -= strikeDamage;
    bleed();
}

void PlayerHealthOwn::bleed() {
    showBlood();
    // The dead flag lets die() run once, even if draining goes on afterwards. With the default
    // strikeDamage, the fourth blow from 100 brings health to 0 and gets here.
    if (!dead && health <= 0) die();
}

void PlayerHealthOwn::IncreaseHealth() {
    health += healthDecayRate * time().deltaTime();
    screenSoundHolder->get<PlayMusic>().fadeDown();
    showBlood();
    // Recovery stops at the starting health, so no reserve can build up above it.
    if (health >= startingHealth) health = startingHealth;
}

void PlayerHealthOwn::faceGhost() {
    const Camera& eye = camera::main(scene());
    // The halves are integer divisions made before the cast: a width of 1081 gives 540.
    const Vec3 centre =
        eye.screenToWorldPoint({static_cast<float>(eye.pixelWidth() / 2),
                                static_cast<float>(eye.pixelHeight() / 2), eye.nearClipPlane});
    const Quat towardsGhost = lookRotation(target->position() - centre);
    transform().setRotation(
        slerp(transform().rotation(), towardsGhost, time().deltaTime() * speed));
}

void PlayerHealthOwn::die() {
    health = 0;
    dead = true;
    stopMovement->get<FPSControllerNEW>().setEnabled(false);
    touchArea->setActive(false);
    Animation& body = playerDieAnim->get<Animation>();
    // Set before play() so that the fall runs a single time and does not loop.
    body["PlayerDies"].wrapMode = WrapMode::Once;
    body.play("PlayerDies");
    startSequence(deathSequence());
}

Sequence PlayerHealthOwn::deathSequence() {
    co_await wait(kBeforeSheBendsOver);
    // The standing figure goes and the bending one appears in the same step, so the two are not
    // seen together.
    stopWraith->setActive(false);
    velmoraOverPlayer->setActive(true);
    co_await wait(kBeforeBlackScreen);
    BlackScreen->setActive(true);
    optionButton->setActive(false);
    screenSoundHolder->get<PlayMusic>().stopAudio();
    startSequence(blackScreenSequence());
}

Sequence PlayerHealthOwn::blackScreenSequence() {
    gameOver->setActive(true);
    co_await wait(kGameOverShown);
    scenes().load("Menu");
}

}  // namespace velmora::game
