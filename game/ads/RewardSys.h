#pragma once
// Grants the last chance once each time the flag is raised.

#include "engine/engine.h"

namespace velmora::game {

class RewardSys : public Component {
  public:
    Ref<GameObject> oneMoreChanceMenu;
    Ref<GameObject> giveLastChance;

    void fields(Fields& f) override;
    void update() override;
    inline static bool rewardOnOff = false;
};

}  // namespace velmora::game
