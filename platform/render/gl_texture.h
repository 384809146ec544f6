#pragma once
// Textures on the graphics card, refreshed when the picture's revision moves on. A
// picture of colours is kept as the square root of its linear light (`colourForTheCard`),
// which the lit shader squares as it reads it, so surfaces are lit in linear light; the
// interface and data pictures (normals, roughness) are taken as stored.

#include <memory>

#include "engine/render.h"
#include "platform/render/gl_objects.h"
#include "platform/render/gpu_cache.h"

namespace velmora {

enum class TexelMeaning { Colour, Data };

class GlTextureCache {
  public:
    GlTextureCache();
    // Binds the picture (or plain white for none) to the texture unit.
    void bind(const std::shared_ptr<const Texture>& picture, int unit = 0,
              TexelMeaning meaning = TexelMeaning::Data);
    void dropUnused() { cache_.dropUnused(); }

  private:
    struct Uploaded {
        GlTexture asStored;
        GlTexture colour;
        std::uint64_t revision = 0;
    };
    GpuCache<Texture, Uploaded> cache_;
    GlTexture white_;
};

}  // namespace velmora
