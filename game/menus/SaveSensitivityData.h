#pragma once
// A sensitivity holder that outlives scene loads. Its process-wide value is never
// assigned by the game; the game scene's start-up falls back to its defaults then.

#include "engine/engine.h"

namespace velmora::game {

class SaveSensitivityData : public Component {
  public:
    void awake() override;
    inline static float sliderValue = 0;
};

}  // namespace velmora::game
