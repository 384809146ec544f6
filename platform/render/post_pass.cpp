/*
 * Puts the finished scene on its target, either by a plain copy or by one full-screen triangle
 * whose shader is chosen by two bits, scaled and hurt. When the hurt bit is set, a smaller ring
 * picture is drawn first and the final shader mixes it in. Programs are built on first use and
 * kept, and each draw is counted in the caller's stats.
 */
#include "platform/render/post_pass.h"

#include <string>

#include "platform/render/film_look.h"

namespace velmora {

namespace {

// Vertices 0, 1 and 2 get the corners (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and
// (-1,3). That one triangle covers the whole screen, and `uv` runs from 0 to 1 over the visible
// part.
const char* const kVertexShader = R"(out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The scene's picture comes with its film look laid on. The hurt blur is the pixel with
// eight taps on a ring around it, the ring wider toward the corners; the ring's mean comes
// from a picture of its own.
const char* const kFragmentShader = R"(in vec2 uv;
uniform sampler2D scene;
uniform sampler2D ring;  // the ring's mean, a quarter the scene's size
uniform vec2 texel;      // one pixel of the scene's picture
uniform float hurt;      // 0..1
out vec4 fragment;

vec3 ringMean() {
    vec2 reach = texel * (2.0 + 10.0 * hurt) * edgeness(uv, texel.y / texel.x);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785398;
        sum += texture(scene, uv + reach * vec2(cos(a), sin(a))).rgb;
    }
    return sum / 8.0;
}

void main() {
#ifdef RING
    fragment = vec4(ringMean(), 1.0);
#else
#ifdef SCALED
    vec3 c = texture(scene, uv).rgb;
#else
    vec3 c = texelFetch(scene, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#ifdef HURT
    {
        float edge = edgeness(uv, texel.y / texel.x);
        vec3 blurred = (c + 8.0 * texture(ring, uv).rgb) / 9.0;
        c = mix(c, blurred, min(1.0, hurt * 2.0) * smoothstep(0.1, 0.6, edge));
    }
#endif
    fragment = vec4(c, 1.0);
#endif
}
)";

// The film look's functions go in front because the fragment shader calls `edgeness` without
// defining it.
ShaderPair postShaders(const std::string& name, std::initializer_list<ShaderSwitch> switches) {
    return {name, kVertexShader,
            withSwitches(switches, std::string(film_look::kShaderFunctions) + kFragmentShader)};
}

}  // namespace

ShaderPair postShaders(int variant) {
    return postShaders("post " + std::to_string(variant),
                       {{"SCALED", (variant & PostPass::kScaled) != 0},
                        {"HURT", (variant & PostPass::kHurt) != 0}});
}

ShaderPair postRingShaders() {
    return postShaders("post ring", {{"RING", true}});
}

// `program` is declared before the locations in the struct, so it is built by the time they are
// looked up.
PostPass::Program::Program(const ShaderPair& shaders)
    : program(shaders),
      scene(program.uniform("scene")),
      ring(program.uniform("ring")),
      texel(program.uniform("texel")),
      hurt(program.uniform("hurt")) {}

PostPass::PostPass() : empty_(generateGl<GlVertexArray>(glGenVertexArrays)) {}

PostPass::Program& PostPass::variant(int bits) {
    std::unique_ptr<Program>& v = variants_[static_cast<size_t>(bits)];
    if (!v) v = std::make_unique<Program>(postShaders(bits));
    return *v;
}

int PostPass::variantFor(bool scaled, const Renderer& settings) {
    return (scaled ? kScaled : 0) | (settings.hurtBlur() > 0 ? kHurt : 0);
}

void PostPass::draw(const RenderTarget& scene, const DrawTarget& target, const Renderer& settings,
                    RenderStats& stats) {
    // The triangle must replace every pixel of the target, whatever state earlier passes left
    // behind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const int bits =
        variantFor(scene.width() != target.width || scene.height() != target.height, settings);
    // Nothing left to do to the picture but show it: a copy is far cheaper than a pass.
    if (bits == 0) {
        // The target is bound first because the copy goes to whatever is bound for drawing. Zero
        // bits also means that the sizes are equal, as the copy needs.
        target.bind();
        scene.copyColourToDrawTarget();
        return;
    }
    const Vec2 texel{1.0f / static_cast<float>(scene.width()),
                     1.0f / static_cast<float>(scene.height())};
    // This has to come before `target.bind()`, since drawing the ring binds its own frame buffer
    // and viewport. The shader weighs the ring's mean by eight against one for the pixel itself,
    // which makes nine equal taps.
    if ((bits & kHurt) != 0) {
        drawRing(scene, texel, settings.hurtBlur(), stats);
        ring_.bindColour(1);
    }
    target.bind();
    Program& v = variant(bits);
    v.program.use();
    scene.bindColour(0);
    v.program.set(v.scene, 0);
    v.program.set(v.ring, 1);
    v.program.set(v.texel, texel);
    v.program.set(v.hurt, settings.hurtBlur());
    drawScreen(stats);
}

void PostPass::drawRing(const RenderTarget& scene, Vec2 texel, float hurt, RenderStats& stats) {
    if (!ringProgram_) ringProgram_ = std::make_unique<Program>(postRingShaders());
    // Bound before the scene's colour, because remaking the buffers binds a new texture to the
    // active unit and could displace the scene there. The size rounds up: 1921 across gives 481,
    // and a single pixel still gives 1.
    ring_.bind((scene.width() + 3) / 4, (scene.height() + 3) / 4);
    ringProgram_->program.use();
    scene.bindColour(0);
    ringProgram_->program.set(ringProgram_->scene, 0);
    // The scene's pixel size and not the ring picture's, so the reach is measured in scene pixels:
    // at a hurt of 1, 12 of them times the edgeness.
    ringProgram_->program.set(ringProgram_->texel, texel);
    ringProgram_->program.set(ringProgram_->hurt, hurt);
    drawScreen(stats);
}

void PostPass::drawScreen(RenderStats& stats) {
    glBindVertexArray(empty_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.countDraw(1);
    glBindVertexArray(0);
}

}  // namespace velmora
