#pragma once
// Colliders, rigid bodies, the character controller and the queries on them.

#include "engine/engine.h"

namespace velmora {

class Collider : public Component {};

struct Collision {};

struct ControllerHit {};

class Physics : public Service {
public:
    // One fixed step of the simulation, with its trigger and collision callbacks.
    virtual void step(float dt) { (void)dt; }
};

}  // namespace velmora
