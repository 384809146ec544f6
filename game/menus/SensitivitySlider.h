#pragma once
// The look-sensitivity slider of the in-game options.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class SensitivitySlider : public Component {
  public:
    // What an absent or 0 "SensSlideData" stands for.
    static constexpr int kDefaultSensitivity = 150;
    // The slider's range in the scenes; a stored value beyond it (a damaged or
    // hand-edited file) counts as the nearer end.
    static constexpr int kLowestSensitivity = 20;
    static constexpr int kHighestSensitivity = 400;
    // "SensSlideData" as the game takes it: the default for 0 or absent, else within
    // the range.
    static int storedSensitivity(const Prefs& prefs);

    float hSliderValue = 0;
    Ref<Slider> slider;
    Ref<GameObject> savedValue;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void DragSlider(float value);
};

}  // namespace velmora::game
