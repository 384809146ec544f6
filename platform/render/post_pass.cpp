#include "platform/render/post_pass.h"

#include <string>

#include "platform/render/film_look.h"

namespace velmora {

namespace {

const char* const kVertexShader = R"(out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The scene's picture comes with its film look laid on, but for the grain when it is
// scaled up to the screen.
const char* const kFragmentShader = R"(in vec2 uv;
uniform sampler2D scene;
uniform vec2 texel;      // one pixel of the scene's picture
uniform float hurt;      // 0..1
uniform float grain;
out vec4 fragment;

void main() {
#ifdef SCALED
    vec3 c = texture(scene, uv).rgb;
#else
    vec3 c = texelFetch(scene, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#ifdef HURT
    {
        float edge = edgeness(uv, texel.y / texel.x);
        vec2 reach = texel * (2.0 + 10.0 * hurt) * edge;
        vec3 sum = c;
        for (int i = 0; i < 8; ++i) {
            float a = float(i) * 0.785398;
            sum += texture(scene, uv + reach * vec2(cos(a), sin(a))).rgb;
        }
        c = mix(c, sum / 9.0, min(1.0, hurt * 2.0) * smoothstep(0.1, 0.6, edge));
    }
#endif
#ifdef SCALED
    c = grained(c, grain);
#endif
    fragment = vec4(c, 1.0);
}
)";

}  // namespace

ShaderPair postShaders(int variant) {
    return {"post " + std::to_string(variant), kVertexShader,
            withSwitches({{"SCALED", (variant & PostPass::kScaled) != 0},
                          {"HURT", (variant & PostPass::kHurt) != 0}},
                         std::string(film_look::kShaderFunctions) + kFragmentShader)};
}

PostPass::Variant::Variant(int variant)
    : program(postShaders(variant)),
      scene(program.uniform("scene")),
      texel(program.uniform("texel")),
      hurt(program.uniform("hurt")),
      grain(program.uniform("grain")),
      grainSeed(program.uniform("grainSeed")) {}

PostPass::PostPass() : empty_(generateGl<GlVertexArray>(glGenVertexArrays)) {}

PostPass::Variant& PostPass::variant(int bits) {
    std::unique_ptr<Variant>& v = variants_[static_cast<size_t>(bits)];
    if (!v) v = std::make_unique<Variant>(bits);
    return *v;
}

int PostPass::variantFor(bool scaled, const Renderer& settings) {
    return (scaled ? kScaled : 0) | (settings.hurtBlur() > 0 ? kHurt : 0);
}

void PostPass::draw(const RenderTarget& scene, int width, int height, const Renderer& settings,
                    std::uint64_t frame, RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const int bits = variantFor(scene.width() != width || scene.height() != height, settings);
    // Nothing left to do to the picture but show it: a copy is far cheaper than a pass.
    if (bits == 0) {
        scene.copyColourToDrawTarget();
        return;
    }
    Variant& v = variant(bits);
    v.program.use();
    scene.bindColour(0);
    v.program.set(v.scene, 0);
    v.program.set(v.texel, Vec2{1.0f / static_cast<float>(scene.width()),
                                1.0f / static_cast<float>(scene.height())});
    v.program.set(v.hurt, settings.hurtBlur());
    v.program.set(v.grain, film_look::kGrain);
    glUniform1ui(v.grainSeed, film_look::grainSeed(frame));
    glBindVertexArray(empty_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.countDraw(1);
    glBindVertexArray(0);
}

}  // namespace velmora
