#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Puts back on the floor a figure that has fallen out of the house.
class VelmoraGone : public Component {
  public:
    static constexpr float kFallLimit = -12;
    static constexpr float kFloorHeight = 1.564775f;

    Ref<Transform> myTransform;
    bool particleOnOff = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void update() override;

    void VelmoraGoneNow();
};

}  // namespace velmora::game
