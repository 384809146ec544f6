#pragma once

#include "engine/scene.h"

namespace velmora::game {

// An eye whose forward axis is a line of sight: the player in it alerts the monster.
class RobotEyes : public Component {
  public:
    static constexpr float kSightLength = 20;

    Ref<GameObject> seePlayerAlarm;
    bool robotIsDead = false;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
