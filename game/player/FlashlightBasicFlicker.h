/*
 * Declares a component whose update counts to a redrawn limit and then starts a sequence; the
 * sequences share startIntensity as the level to return to.
 */
#pragma once
// The flashlight misbehaves about once a minute, in one of three flicker patterns.

#include <vector>

#include "engine/engine.h"
#include "engine/render.h"

namespace velmora::game {

class FlashlightBasicFlicker : public Component {
  public:
    // Taken off per frame, not per second, so the fade lasts longer at low frame rates: from
    // intensity 1 it needs about 50 frames.
    static constexpr float kFadeStep = 0.02f;
    static constexpr int kRandomFrames = 45;
    static constexpr float kCalmBlinkSeconds = 0.25f;

    float timer = 0;
    float timerMax = 60;
    float delayTimeBeforeEffect = 60;
    float delayTimeOffset = 20;
    float startIntensity = 0;
    float currentIntensity = 0;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

  private:
    struct Blink {
        bool on;
        float seconds;
    };
    void drawWait();
    void setIntensity(float intensity);
    void lightOn();
    Sequence blinks(std::vector<Blink> pattern);
    Sequence mildFlicker();
    Sequence fadeFlicker();
    Sequence randomIntensity();
};

}  // namespace velmora::game
