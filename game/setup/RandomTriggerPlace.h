#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Keeps one of three scare triggers and removes the other two from this game.
class RandomTriggerPlace : public Component {
  public:
    Ref<GameObject> trigger1, trigger2, trigger3;
    int number = 0;

    void fields(Fields& f) override;
    void start() override;
};

}  // namespace velmora::game
