#include "game/menus/SensitivitySlider.h"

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

void SensitivitySlider::start() {
    int stored = prefs().getInt("SensSlideData");
    if (stored == 0) {
        prefs().setInt("SensSlideData", kDefaultSensitivity);
        stored = kDefaultSensitivity;
    }
    hSliderValue = static_cast<float>(stored);
    slider->setValue(savedValue->get<saveSensitivityData>().sliderValue);
}

void SensitivitySlider::DragSlider(float value) {
    savedValue->get<saveSensitivityData>().sliderValue = value;
    hSliderValue = value;
}

}  // namespace velmora::game
