#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Puts the crowbar in one of six places.
class RandomCrowBarPlace : public Component {
  public:
    Ref<GameObject> crowBarPlace1, crowBarPlace2, crowBarPlace3;
    Ref<GameObject> crowBarPlace4, crowBarPlace5, crowBarPlace6;
    int number = 0;

    void fields(Fields& f) override;
    void start() override;
};

}  // namespace velmora::game
