#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Keeps one of three flights of the ghost girl and removes the other two from this game.
class RandomVelmoraFly : public Component {
  public:
    Ref<GameObject> object1, object2, object3;
    int number = 0;

    void fields(Fields& f) override;
    void start() override;
};

}  // namespace velmora::game
