/*
 * Turns falling health into rising opacity of two overlay images. start() records the full health
 * and finds the images; after that, two flags steer each update(): ifEnd drains health and raises
 * the music, ifEndfadeDown lowers the music.
 */
#include "game/scares/LookAtVelmoraFamily.h"

#include "game/audio/PlayMusic.h"

namespace velmora::game {

namespace {
void setColourAlpha(const Ref<Image>& overlay, float alpha) {
    overlay->color.a = alpha;
}
}  // namespace

void LookAtVelmoraFamily::fields(Fields& f) {
    f("staticRenderer", staticRenderer);
    f("staticRenderer2", staticRenderer2);
    f("health", health);
    f("healthDecayRate", healthDecayRate);
    f("speed", speed);
    f("screenSoundHolder", screenSoundHolder);
    f("ifEnd", ifEnd);
    f("ifEndfadeDown", ifEndfadeDown);
}

void LookAtVelmoraFamily::start() {
    startingHealth = health;
    // An image found by object name replaces the one already assigned; if the scene has no such
    // object, the assigned one stays.
    if (Ref<GameObject> blood = scene().find("EndScreenEffectBlood")) {
        staticRenderer = blood->get<Image>();
    }
    if (Ref<GameObject> bruise = scene().find("EndScreenEffectBrus")) {
        staticRenderer2 = bruise->get<Image>();
    }
    setColourAlpha(staticRenderer, 0);
}

void LookAtVelmoraFamily::update() {
    if (ifEnd) DecreaseHealth();
    if (ifEndfadeDown) IncreaseHealth();
}

void LookAtVelmoraFamily::DecreaseHealth() {
    health -= healthDecayRate * time().deltaTime();
    screenSoundHolder->get<PlayMusic>().fadeUp();
    // The share of health lost, so startingHealth must not be zero: 75 left of 100 gives alpha
    // 0.25, and 0 left gives 1.
    const float alpha = 1 - health / startingHealth;
    setColourAlpha(staticRenderer, alpha);
    setColourAlpha(staticRenderer2, alpha);
}

// Only the music changes here; health and the overlays keep their values.
void LookAtVelmoraFamily::IncreaseHealth() {
    screenSoundHolder->get<PlayMusic>().fadeDown();
}

}  // namespace velmora::game
