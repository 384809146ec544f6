#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Chooses where this game's potions lie.
class RandomPotionPlace : public Component {
  public:
    Ref<GameObject> potionPlace1, potionPlace2, potionPlace3;
    Ref<GameObject> singlepotionPlace1_2, singlepotionPlace2_3, singlepotionPlace3_3;
    int number = 0;

    void fields(Fields& f) override;
    void start() override;
};

}  // namespace velmora::game
