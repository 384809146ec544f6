#include "game/menus/ComfortSettings.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/render.h"

namespace velmora::game {

namespace {
int percent(const Prefs& prefs, const char* key, int fallback) {
    return std::clamp(prefs.getInt(key, fallback), 0, 100);
}
bool flag(const Prefs& prefs, const char* key, bool fallback) {
    return prefs.getInt(key, fallback ? 1 : 0) != 0;
}
// Auto, or the nearest of the fixed render scales the options offer.
int renderScaleStep(const Prefs& prefs, int fallback) {
    const int stored = prefs.getInt("renderScale", fallback);
    if (stored == ComfortSettings::kAutoRenderScale) return stored;
    return (std::clamp(stored, 50, 100) + 12) / 25 * 25;
}
}  // namespace

ComfortSettings ComfortSettings::load(const Prefs& prefs) {
    const ComfortSettings d;
    return {
        .musicVolume = percent(prefs, "musicVolume", d.musicVolume),
        .effectsVolume = percent(prefs, "effectsVolume", d.effectsVolume),
        .captions = flag(prefs, "captions", d.captions),
        .invertLookY = flag(prefs, "invertLookY", d.invertLookY),
        .invertLookX = flag(prefs, "invertLookX", d.invertLookX),
        .leftHanded = flag(prefs, "leftHanded", d.leftHanded),
        .reduceFlashing = flag(prefs, "reduceFlashing", d.reduceFlashing),
        .pauseOnFocusLoss = flag(prefs, "pauseOnFocusLoss", d.pauseOnFocusLoss),
        // Anything below 60 asks for the slower, steadier pace.
        .frameRateCap = prefs.getInt("frameRateCap", d.frameRateCap) < 60 ? 30 : 60,
        .brightness = percent(prefs, "brightness", d.brightness),
        .brightnessCalibrated = flag(prefs, "brightnessCalibrated", d.brightnessCalibrated),
        .renderScale = renderScaleStep(prefs, d.renderScale),
    };
}

void ComfortSettings::save(Prefs& prefs) const {
    prefs.setInt("musicVolume", musicVolume);
    prefs.setInt("effectsVolume", effectsVolume);
    prefs.setInt("captions", captions);
    prefs.setInt("invertLookY", invertLookY);
    prefs.setInt("invertLookX", invertLookX);
    prefs.setInt("leftHanded", leftHanded);
    prefs.setInt("reduceFlashing", reduceFlashing);
    prefs.setInt("pauseOnFocusLoss", pauseOnFocusLoss);
    prefs.setInt("frameRateCap", frameRateCap);
    prefs.setInt("brightness", brightness);
    prefs.setInt("brightnessCalibrated", brightnessCalibrated);
    prefs.setInt("renderScale", renderScale);
}

void ComfortSettings::apply(const Component& in) const {
    Audio& audio = in.audio();
    audio.setBusVolume(AudioBus::Music, musicVolume / 100.0f);
    // The effects level carries the voices and the interface's clicks with it: the player
    // has one slider for everything that is not music.
    for (AudioBus bus : {AudioBus::Effects, AudioBus::Voices, AudioBus::Interface})
        audio.setBusVolume(bus, effectsVolume / 100.0f);
    audio.setCaptions(captions);
    in.render().setBrightness(brightness / 100.0f);
    if (renderScale == kAutoRenderScale) {
        in.render().setAutoRenderScale();
    } else {
        in.render().setRenderScale(static_cast<float>(renderScale) / 100);
    }
    // As the start-up sets it, the display's own rate, but never above the cap.
    const int refresh = in.app().refreshRate();
    in.time().setTargetFrameRate(refresh > 0 ? std::min(refresh, frameRateCap) : frameRateCap);
}

}  // namespace velmora::game
