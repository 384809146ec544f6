#pragma once
// The last look of the scene before the interface: scales the scene's picture up to the
// screen (render scale) with its film grain and blurs its edge while the player is hurt;
// with neither to do, copies the picture as it is. The lit shader lays on the rest of the
// look, the player's brightness among it.

#include <array>
#include <cstdint>
#include <memory>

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
    // Whether the pass changes a picture that is `scaled` to the screen or not: if not,
    // the scene may as well be drawn where the pass would draw.
    static bool changes(bool scaled, const Renderer& settings) {
        return variantFor(scaled, settings) != 0;
    }

    // What a variant of the shader is built for, as bits: the scene's picture is smaller
    // than the screen, the player is hurt.
    enum VariantBit : int { kScaled = 1, kHurt = 2 };
    static constexpr int kVariants = 4;

  private:
    static int variantFor(bool scaled, const Renderer& settings);
    // Built when a frame first needs it.
    struct Variant {
        explicit Variant(int variant);
        GlProgram program;
        GLint scene, texel, hurt, grain, grainSeed;
    };
    Variant& variant(int bits);

    std::array<std::unique_ptr<Variant>, kVariants> variants_;
    // The full-screen triangle is made in the vertex shader, but a vertex array must be bound.
    GlVertexArray empty_;
};

// The program of one variant (PostPass::VariantBit bits).
ShaderPair postShaders(int variant);

}  // namespace velmora
