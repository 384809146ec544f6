#pragma once
// Keeps an object inside a square world.

#include "engine/engine.h"

namespace velmora::game {

class PlayerClampToWorld : public Component {
  public:
    float worldsizeMinX = 0;
    float worldsizeMaxX = 512;
    float worldsizeMinZ = 0;
    float worldsizeMaxZ = 512;
    float edgeOfWorldBuffer = 10;
    Ref<Transform> myTransform;

    void fields(Fields& f) override;
    void start() override;
    void update() override;
};

}  // namespace velmora::game
