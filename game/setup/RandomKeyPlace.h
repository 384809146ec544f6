#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Chooses this game's keys: one of three prepared layouts, the first with an extra
// single key.
class RandomKeyPlace : public Component {
  public:
    Ref<GameObject> keyPlace1, keyPlace2, keyPlace3, singlekeyPlace1_1;
    int number = 0;

    void fields(Fields& f) override;
    void start() override;
};

}  // namespace velmora::game
