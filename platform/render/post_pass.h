#pragma once
// The last look of the scene before the interface: scales the scene's picture up to the
// screen (render scale) and blurs its edge while the player is hurt;
// with neither to do, copies the picture as it is. The blur's ring of far taps is read
// for a picture a quarter the size across, which the blur's softness hides, so a hurt
// frame pays for it on a sixteenth of the pixels. The lit shader lays on the rest of the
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
    // Draws `scene` over the whole of `target`.
    void draw(const RenderTarget& scene, const DrawTarget& target, const Renderer& settings,
              RenderStats& stats);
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
    struct Program {
        explicit Program(const ShaderPair& shaders);
        GlProgram program;
        GLint scene, ring, texel, hurt;
    };
    Program& variant(int bits);
    // Draws the mean of the hurt blur's ring of taps into `ring_`, a quarter the scene's size.
    void drawRing(const RenderTarget& scene, Vec2 texel, float hurt, RenderStats& stats);
    // One draw of the full-screen triangle.
    void drawScreen(RenderStats& stats);

    std::array<std::unique_ptr<Program>, kVariants> variants_;
    std::unique_ptr<Program> ringProgram_;
    RenderTarget ring_;
    // The full-screen triangle is made in the vertex shader, but a vertex array must be bound.
    GlVertexArray empty_;
};

// The program of one variant (PostPass::VariantBit bits).
ShaderPair postShaders(int variant);
// The program that averages the hurt blur's ring of taps.
ShaderPair postRingShaders();

}  // namespace velmora
