#pragma once
// Logs the finger ids of up to three touches, for trying out touch screens.

#include "engine/engine.h"

namespace velmora::game {

class TestFingerTouches : public Component {
  public:
    void update() override;
};

}  // namespace velmora::game
