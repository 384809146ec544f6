#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Chooses where this game's eight book pages lie: a group of pages plus, in three of
// the four options, single pages elsewhere.
class RandomBookPagePlace : public Component {
  public:
    Ref<GameObject> bookPagePlace1, bookPagePlace2, bookPagePlace3, bookPagePlace4;
    Ref<GameObject> singlePagePlace1_2, singlePagePlace2_3, singlePagePlace3_3, singlePagePlace4_4;
    int number = 0;

    void fields(Fields& f) override;
    void start() override;
};

}  // namespace velmora::game
