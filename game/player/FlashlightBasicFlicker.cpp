/*
 * Counts time up to a randomly drawn limit, then starts one of three light effects and draws the
 * next limit. The effects run as sequences beside update, so the timer keeps counting while they
 * play. Each of them finally returns the light to the intensity read at start, with fadeFlicker
 * leaving that to the blinks it starts last.
 */
#include "game/player/FlashlightBasicFlicker.h"

#include <algorithm>

#include "game/menus/ComfortOptions.h"

namespace velmora::game {

void FlashlightBasicFlicker::fields(Fields& f) {
    f("timer", timer);
    f("timerMax", timerMax);
    f("delayTimeBeforeEffect", delayTimeBeforeEffect);
    f("delayTimeOffset", delayTimeOffset);
    f("startIntensity", startIntensity);
    f("currentIntensity", currentIntensity);
}

void FlashlightBasicFlicker::start() {
    // This reading replaces values loaded through fields, and it is the level every effect
    // restores.
    startIntensity = currentIntensity = gameObject().get<Light>().intensity;
    drawWait();
}

void FlashlightBasicFlicker::drawWait() {
    // With the defaults of 60 and 20 the wait falls between 40 and 80 seconds.
    timerMax = delayTimeBeforeEffect + random().range(-delayTimeOffset, delayTimeOffset);
}

void FlashlightBasicFlicker::update() {
    timer += time().deltaTime();
    if (timer <= timerMax) return;
    timer = 0;
    drawWait();
    switch (random().range(0, 3)) {
        case 0:
            startSequence(mildFlicker());
            break;
        case 1:
            startSequence(fadeFlicker());
            break;
        default:
            startSequence(randomIntensity());
            break;
    }
}

void FlashlightBasicFlicker::setIntensity(float intensity) {
    // Kept equal to the light because fadeFlicker counts down from this field.
    currentIntensity = intensity;
    gameObject().get<Light>().intensity = intensity;
}

Sequence FlashlightBasicFlicker::blinks(std::vector<Blink> pattern) {
    for (const Blink& blink : pattern) {
        setIntensity(blink.on ? startIntensity : 0);
        // With reduced flashing an off and an on take at least half a second.
        co_await wait(ComfortOptions::reduceFlashing ? std::max(blink.seconds, kCalmBlinkSeconds)
                                                     : blink.seconds);
    }
    // Restores the light even when the pattern ends on an off blink.
    setIntensity(startIntensity);
}

// The nine steps add up to 1.3 seconds, or 2.25 when reduced flashing raises each to 0.25.
Sequence FlashlightBasicFlicker::mildFlicker() {
    return blinks({{false, 0.2f},
                   {true, 0.1f},
                   {false, 0.1f},
                   {true, 0.1f},
                   {false, 0.2f},
                   {true, 0.1f},
                   {false, 0.2f},
                   {true, 0.2f},
                   {false, 0.1f}});
}

Sequence FlashlightBasicFlicker::fadeFlicker() {
    while (true) {
        // Clamping at zero keeps the light from going negative and lets the test below end the
        // loop.
        setIntensity(std::max(currentIntensity - kFadeStep, 0.0f));
        if (currentIntensity <= 0) break;
        co_await nextFrame();
    }
    startSequence(blinks({{true, 0.1f}, {false, 0.1f}, {true, 0.1f}, {false, 0.2f}}));
}

Sequence FlashlightBasicFlicker::randomIntensity() {
    // Writes to the light directly, so currentIntensity keeps its value and a later fade does not
    // start from a random level.
    Light& light = gameObject().get<Light>();
    for (int frame = 0; frame < kRandomFrames; ++frame) {
        // Reduced flashing holds the first dimmed level instead of a new one each frame.
        if (frame == 0 || !ComfortOptions::reduceFlashing)
            light.intensity = random().range(0.1f, startIntensity);
        co_await nextFrame();
    }
    light.intensity = startIntensity;
}

}  // namespace velmora::game
