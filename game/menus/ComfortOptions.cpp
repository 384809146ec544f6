/*
 * Keeps one copy of the settings in memory and holds the stored preferences, the running scene and
 * the page's controls in step with it. start() loads that copy and applies it, then decides
 * whether the brightness screen is due. From then on each setter edits the copy and calls
 * changed(), which saves, applies and redraws. The on/off switches share one table, which supplies
 * their method names, their label words and the flags they flip.
 */
#include "game/menus/ComfortOptions.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/render.h"
#include "game/common/visibility.h"

namespace velmora::game {

bool ComfortOptions::reduceFlashing = false;

namespace {
// Pointers to members tie a switch to its flag and its label, so one loop can bind or redraw all
// the switches.
struct Switch {
    const char* method;
    const char* label;
    bool ComfortSettings::*setting;
    Ref<Text> ComfortOptions::*text;
};
// A new switch needs a row here and a larger count, plus its flag in ComfortSettings' load() and
// save() and its label in fields(). A count above the number of rows would leave null pointers in
// the last entries.
constexpr std::array<Switch, 6> kSwitches{{
    {"toggleCaptions", "Captions", &ComfortSettings::captions, &ComfortOptions::captionsLabel},
    {"toggleInvertLookY", "Invert look up/down", &ComfortSettings::invertLookY,
     &ComfortOptions::invertLookYLabel},
    {"toggleInvertLookX", "Invert look left/right", &ComfortSettings::invertLookX,
     &ComfortOptions::invertLookXLabel},
    {"toggleLeftHanded", "Left-handed", &ComfortSettings::leftHanded,
     &ComfortOptions::leftHandedLabel},
    {"toggleReduceFlashing", "Reduce flashing", &ComfortSettings::reduceFlashing,
     &ComfortOptions::reduceFlashingLabel},
    {"togglePauseOnFocusLoss", "Pause in the background", &ComfortSettings::pauseOnFocusLoss,
     &ComfortOptions::pauseOnFocusLossLabel},
}};

// Clamped first, then rounded to the nearest whole number: 49.6 gives 50 and 130 gives 100.
int percent(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 100.0f)));
}

// Anchors, pivot and offset reflected about the parent's vertical middle line.
void mirror(UiRect& rect) {
    // Kept aside because anchorMin.x is overwritten before anchorMax.x is worked out from it. The
    // two ends trade places so that min stays below max: 0.1 to 0.3 becomes 0.7 to 0.9.
    const float min = rect.anchorMin.x;
    rect.anchorMin.x = 1 - rect.anchorMax.x;
    rect.anchorMax.x = 1 - min;
    rect.pivot.x = 1 - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
}
}  // namespace

void ComfortOptions::fields(Fields& f) {
    f("panel", panel);
    f("returnTo", returnTo);
    f("calibration", calibration);
    f("musicSlider", musicSlider);
    f("effectsSlider", effectsSlider);
    f("brightnessSlider", brightnessSlider);
    f("calibrationSlider", calibrationSlider);
    f("hiddenWhileCalibrating", hiddenWhileCalibrating);
    f("captionsLabel", captionsLabel);
    f("invertLookYLabel", invertLookYLabel);
    f("invertLookXLabel", invertLookXLabel);
    f("leftHandedLabel", leftHandedLabel);
    f("reduceFlashingLabel", reduceFlashingLabel);
    f("pauseOnFocusLossLabel", pauseOnFocusLossLabel);
    f("frameRateCapLabel", frameRateCapLabel);
    f("renderScaleLabel", renderScaleLabel);
    f("lookPads", lookPads);
    f("mirrored", mirrored);
}

void ComfortOptions::methods(Methods& m) {
    m("open", [this] { open(); });
    m("close", [this] { close(); });
    m("finishCalibration", [this] { finishCalibration(); });
    m("setMusicVolume", [this](float v) { setMusicVolume(v); });
    m("setEffectsVolume", [this](float v) { setEffectsVolume(v); });
    m("setBrightness", [this](float v) { setBrightness(v); });
    // Capturing the row by reference is sound because the table has static storage and outlives
    // the lambda.
    for (const Switch& s : kSwitches) m(s.method, [this, &s] { toggle(s.setting); });
    m("toggleFrameRateCap", [this] { toggleFrameRateCap(); });
    m("stepRenderScale", [this] { stepRenderScale(); });
}

void ComfortOptions::start() {
    settings_ = ComfortSettings::load(prefs());
    applyToScene();
    // The settings are already applied by now, so a scene without calibration parts, or a player
    // who has finished calibrating, loses nothing by returning here.
    if (calibration.empty() || settings_.brightnessCalibrated) return;
    for (const Ref<GameObject>& part : calibration) show(part);
    hiddenWhileCalibrating->visible = false;
    calibrationSlider->setValueWithoutNotify(static_cast<float>(settings_.brightness));
}

void ComfortOptions::open() {
    hide(returnTo);
    show(panel);
    showValues();
}

void ComfortOptions::close() {
    hide(panel);
    show(returnTo);
}

void ComfortOptions::finishCalibration() {
    // Set before changed() so that the save includes it; otherwise the next start() would show the
    // brightness screen again.
    settings_.brightnessCalibrated = true;
    changed();
    for (const Ref<GameObject>& part : calibration) hide(part);
    hiddenWhileCalibrating->visible = true;
}

void ComfortOptions::setMusicVolume(float value) {
    settings_.musicVolume = percent(value);
    changed();
}

void ComfortOptions::setEffectsVolume(float value) {
    settings_.effectsVolume = percent(value);
    changed();
}

void ComfortOptions::setBrightness(float value) {
    settings_.brightness = percent(value);
    changed();
}

void ComfortOptions::toggle(bool ComfortSettings::*setting) {
    settings_.*setting = !(settings_.*setting);
    changed();
}

void ComfortOptions::toggleFrameRateCap() {
    settings_.frameRateCap = settings_.frameRateCap == 60 ? 30 : 60;
    changed();
}

void ComfortOptions::stepRenderScale() {
    int& scale = settings_.renderScale;
    if (scale == ComfortSettings::kAutoRenderScale) {
        scale = 100;
    } else {
        // 100 goes to 75, 75 to 50, and 50, being no longer above 50, to Auto. Loading rounds a
        // stored scale to one of these steps, so the descent lands exactly on 50.
        scale = scale > 50 ? scale - 25 : ComfortSettings::kAutoRenderScale;
    }
    changed();
}

void ComfortOptions::changed() {
    settings_.save(prefs());
    applyToScene();
    showValues();
}

void ComfortOptions::applyToScene() {
    settings_.apply(*this);
    reduceFlashing = settings_.reduceFlashing;
    for (const Ref<TouchPad>& pad : lookPads) {
        pad->invertHorizontal = settings_.invertLookX;
        pad->invertVertical = settings_.invertLookY;
    }
    // Mirroring twice restores the original layout, so it runs only when the setting differs from
    // what is on screen; done on every change, moving a slider would flip the controls. mirrored_
    // starts false, so scenes must be laid out right-handed.
    if (settings_.leftHanded != mirrored_) {
        for (const Ref<UiRect>& rect : mirrored) mirror(*rect);
        mirrored_ = settings_.leftHanded;
    }
}

void ComfortOptions::showValues() {
    // The sliders are set without notifying, so that redrawing the page does not come back through
    // the setters as another change.
    musicSlider->setValueWithoutNotify(static_cast<float>(settings_.musicVolume));
    effectsSlider->setValueWithoutNotify(static_cast<float>(settings_.effectsVolume));
    brightnessSlider->setValueWithoutNotify(static_cast<float>(settings_.brightness));
    for (const Switch& s : kSwitches) {
        (this->*s.text)->text = std::string(s.label) + (settings_.*s.setting ? ": on" : ": off");
    }
    frameRateCapLabel->text = "Frame rate: " + std::to_string(settings_.frameRateCap);
    renderScaleLabel->text = renderScaleText();
}

void ComfortOptions::update() {
    // A fixed scale changes only through changed(), which redraws the label itself; Auto's can
    // move without any setter being called.
    if (settings_.renderScale == ComfortSettings::kAutoRenderScale && panel->activeInHierarchy())
        renderScaleLabel->text = renderScaleText();
}

std::string ComfortOptions::renderScaleText() const {
    if (settings_.renderScale != ComfortSettings::kAutoRenderScale)
        return "Render scale: " + std::to_string(settings_.renderScale) + "%";
    // The scale in use at this moment, as the renderer reports it: 0.67 reads as "Auto (67%)".
    const long drawn = std::lround(render().renderScale() * 100);
    return "Render scale: Auto (" + std::to_string(drawn) + "%)";
}

}  // namespace velmora::game
