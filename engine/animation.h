#pragma once
// Animation clips and the players that play them.

#include "engine/engine.h"

namespace velmora {

class AnimationSystem : public Service {
public:
    // Advances every animation player; events fire here.
    virtual void advance(float dt) { (void)dt; }
};

}  // namespace velmora
