#pragma once
// Cameras, meshes, materials, lights.

#include "engine/engine.h"

namespace velmora {

class Renderer : public Service {
public:
    // Draws the scene from its cameras, then the interface.
    virtual void renderFrame() {}
};

}  // namespace velmora
