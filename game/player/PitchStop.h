#pragma once
// Keeps the head between 40 degrees up and 30 degrees down.

#include "engine/engine.h"

namespace velmora::game {

class PitchStop : public Component {
  public:
    Ref<Transform> player;
    Ref<Transform> playerHead;
    float y = 0;
    float z = 0;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
