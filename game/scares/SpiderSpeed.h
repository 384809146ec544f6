#pragma once
// This spider's walk runs at twice the rate of the others'.

#include "engine/scene.h"

namespace velmora::game {

class SpiderSpeed : public Component {
  public:
    static constexpr float kWalkSpeed = 2;

    void start() override;
};

}  // namespace velmora::game
