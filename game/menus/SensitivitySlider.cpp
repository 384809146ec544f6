/*
 * Sets up the slider at start and hands a drag on to the holder object; a drag changes values in
 * memory and leaves the preference alone.
 */
#include "game/menus/SensitivitySlider.h"

#include <algorithm>

#include "engine/prefs.h"
#include "game/player/saveSensitivityData.h"

namespace velmora::game {

void SensitivitySlider::fields(Fields& f) {
    f("hSliderValue", hSliderValue);
    f("slider", slider);
    f("savedValue", savedValue);
}

void SensitivitySlider::methods(Methods& m) {
    m("DragSlider", [this](float value) { DragSlider(value); });
}

int SensitivitySlider::storedSensitivity(const Prefs& prefs) {
    const int stored = prefs.getInt("SensSlideData");
    // A stored 0 gives 150, 10 is raised to 20 and 900 is cut to 400.
    return stored == 0 ? kDefaultSensitivity
                       : std::clamp(stored, kLowestSensitivity, kHighestSensitivity);
}

void SensitivitySlider::start() {
    if (prefs().getInt("SensSlideData") == 0) prefs().setInt("SensSlideData", kDefaultSensitivity);
    hSliderValue = static_cast<float>(storedSensitivity(prefs()));
    // The position shown comes from the holder, not from the preference read above, so the holder
    // needs its value before this runs.
    slider->setValue(savedValue->get<saveSensitivityData>().sliderValue);
}

void SensitivitySlider::DragSlider(float value) {
    savedValue->get<saveSensitivityData>().sliderValue = value;
    hSliderValue = value;
}

}  // namespace velmora::game
