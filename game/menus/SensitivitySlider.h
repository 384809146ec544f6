#pragma once
// The look-sensitivity slider of the in-game options.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class SensitivitySlider : public Component {
  public:
    // What an absent or 0 "SensSlideData" stands for.
    static constexpr int kDefaultSensitivity = 150;

    float hSliderValue = 0;
    Ref<Slider> slider;
    Ref<GameObject> savedValue;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void DragSlider(float value);
};

}  // namespace velmora::game
