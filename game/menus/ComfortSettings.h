#pragma once
// The player's comfort and accessibility settings, kept in the preferences as whole
// numbers beside the game's own keys: "musicVolume" and "effectsVolume" (0..100),
// "captions", "invertLookY", "invertLookX", "leftHanded", "reduceFlashing",
// "pauseOnFocusLoss" (0/1), "frameRateCap" (30/60), "brightness" (0..100),
// "brightnessCalibrated" (0/1) and "renderScale" (50, 75 or 100: the share of the
// screen's width the scene is drawn at, for machines too slow for every pixel; 0 for Auto, which
// follows the frame time, and which a game that offered no Auto never wrote). A stored value out
// of its range reads as the nearest one in it, so a hand-edited file can neither break the game nor
// lose the other settings.

#include "engine/engine.h"
#include "engine/prefs.h"

namespace velmora::game {

struct ComfortSettings {
    static constexpr int kAutoRenderScale = 0;

    int musicVolume = 100;
    int effectsVolume = 100;
    bool captions = false;
    bool invertLookY = false;
    bool invertLookX = false;
    bool leftHanded = false;
    bool reduceFlashing = false;
    bool pauseOnFocusLoss = true;
    int frameRateCap = 60;
    int brightness = 50;
    bool brightnessCalibrated = false;
    int renderScale = kAutoRenderScale;

    static ComfortSettings load(const Prefs& prefs);
    void save(Prefs& prefs) const;
    // Hands the settings to the sound, the picture and the frame clock.
    void apply(const Component& in) const;

    friend bool operator==(const ComfortSettings&, const ComfortSettings&) = default;
};

}  // namespace velmora::game
