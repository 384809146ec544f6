#pragma once
// Walkable meshes and the agents that walk them.

#include "engine/engine.h"

namespace velmora {

class Navigation : public Service {
public:
    // Moves every agent along its path.
    virtual void moveAgents(float dt) { (void)dt; }
};

}  // namespace velmora
