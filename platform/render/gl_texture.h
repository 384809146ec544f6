#pragma once
// Textures on the graphics card, refreshed when the picture's revision moves on.

#include <memory>

#include "engine/render.h"
#include "platform/render/gl_objects.h"
#include "platform/render/gpu_cache.h"

namespace velmora {

class GlTextureCache {
  public:
    GlTextureCache();
    // Binds the picture (or plain white for none) to texture unit 0.
    void bind(const std::shared_ptr<const Texture>& picture);
    void dropUnused() { cache_.dropUnused(); }

  private:
    struct Uploaded {
        GlTexture texture;
        std::uint64_t revision = 0;
    };
    static void upload(const Texture& picture, Uploaded& into);
    GpuCache<Texture, Uploaded> cache_;
    GlTexture white_;
};

}  // namespace velmora
