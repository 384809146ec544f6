#pragma once
// Sound sources, clips and the listener.

#include "engine/engine.h"

namespace velmora {

class Audio : public Service {
public:
    // After lateUpdate: hand the frame's sound state to the backend.
    virtual void update(float dt) { (void)dt; }
};

}  // namespace velmora
