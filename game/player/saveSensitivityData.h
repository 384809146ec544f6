#pragma once
// Carries the look sensitivity from the menu into the game and back: its object outlives
// scene loads, and the value is its own.

#include "engine/engine.h"

namespace velmora::game {

class saveSensitivityData : public Component {
  public:
    float sliderValue = 0;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void SaveData();
};

}  // namespace velmora::game
