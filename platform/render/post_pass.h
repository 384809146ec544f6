#pragma once
// The last look of the scene before the interface: scales the scene's picture up to the
// screen (render scale), darkens its edges, adds film grain, blurs its edge while the
// player is hurt, and lifts the shadows by the player's brightness setting.

#include <cstdint>

#include "engine/render.h"
#include "platform/render/gl_objects.h"
#include "platform/render/gl_program.h"
#include "platform/render/render_stats.h"
#include "platform/render/render_target.h"

namespace velmora {

class PostPass {
  public:
    PostPass();
    // Draws `scene` over the whole of the bound target of the given size; the grain moves
    // on with `frame` (the engine's frame count, so a picture taken twice in one frame is
    // the same).
    void draw(const RenderTarget& scene, int width, int height, const Renderer& settings,
              std::uint64_t frame, RenderStats& stats);

  private:
    GlProgram program_;
    GLint scene_, texel_, hurt_, lift_, grainSeed_, scaled_;
    // The full-screen triangle is made in the vertex shader, but a vertex array must be bound.
    GlVertexArray empty_;
};

}  // namespace velmora
