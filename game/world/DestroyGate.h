#pragma once
// Removes its gate from an animation event.

#include "engine/scene.h"

namespace velmora::game {

class DestroyGate : public Component {
  public:
    void methods(Methods& m) override;

    void destroyGate();
};

}  // namespace velmora::game
