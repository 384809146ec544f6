#pragma once
// Cameras, meshes, materials, lights. Textures are plain pictures in memory; the
// renderer uploads them to the graphics card when it first draws them, so interface
// code can make textures (a font atlas) without a window.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace velmora {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    // Raised whenever the pixels change, so the uploaded copy is refreshed.
    std::uint64_t revision = 0;
};

class Renderer : public Service {
public:
    // Draws the scene from its cameras, then the interface.
    virtual void renderFrame() {}
};

}  // namespace velmora
