#pragma once
// Carries the look sensitivity from the menu into the game and back; the value is
// process-wide, so every holder sees the one the options slider last set.

#include "engine/engine.h"

namespace velmora::game {

class saveSensitivityData : public Component {
  public:
    inline static float sliderValue = 0;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void SaveData();
};

}  // namespace velmora::game
