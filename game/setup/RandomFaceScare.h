#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Keeps one of three face scares and removes the other two from this game.
class RandomFaceScare : public Component {
  public:
    Ref<GameObject> face1, face2, face3;
    int number = 0;

    void fields(Fields& f) override;
    void start() override;
};

}  // namespace velmora::game
