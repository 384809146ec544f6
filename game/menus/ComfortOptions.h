#pragma once
// The settings page of the options (the menu's and the game's): music and effects levels,
// brightness, captions, inverted look, the left-handed layout, reduced flashing, pausing
// in the background, the frame-rate cap and the render scale. Every change is stored at once and
// takes effect at once; each scene that carries this applies the stored settings as it starts, and
// a first start shows the brightness screen before anything else.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/menus/ComfortSettings.h"

namespace velmora::game {

class ComfortOptions : public Component {
  public:
    Ref<GameObject> panel;     // the settings page
    Ref<GameObject> returnTo;  // what the page's Back shows again
    // The first start's brightness screen and the test cards the camera sees behind it;
    // none in the levels.
    std::vector<Ref<GameObject>> calibration;
    Ref<UiGroup> hiddenWhileCalibrating;  // the menu's buttons, kept out of that screen
    Ref<Slider> musicSlider;
    Ref<Slider> effectsSlider;
    Ref<Slider> brightnessSlider;
    Ref<Slider> calibrationSlider;
    Ref<Text> captionsLabel;
    Ref<Text> invertLookYLabel;
    Ref<Text> invertLookXLabel;
    Ref<Text> leftHandedLabel;
    Ref<Text> reduceFlashingLabel;
    Ref<Text> pauseOnFocusLossLabel;
    Ref<Text> frameRateCapLabel;
    Ref<Text> renderScaleLabel;
    std::vector<Ref<TouchPad>> lookPads;  // turned the other way by the invert settings
    std::vector<Ref<UiRect>> mirrored;    // swapped left for right by the left-handed layout

    // True while the settings ask for no more than a few flashes a second; the flicker
    // and flash scares read it.
    static bool reduceFlashing;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    // Auto's scale moves while the page is open.
    void update() override;

    void open();
    void close();
    void finishCalibration();
    void setMusicVolume(float value);
    void setEffectsVolume(float value);
    void setBrightness(float value);
    void toggle(bool ComfortSettings::*setting);
    void toggleFrameRateCap();
    // Auto, full, three quarters, half, and Auto again.
    void stepRenderScale();

    const ComfortSettings& settings() const { return settings_; }

  private:
    void changed();
    void applyToScene();
    void showValues();
    std::string renderScaleText() const;
    ComfortSettings settings_;
    bool mirrored_ = false;
};

}  // namespace velmora::game
