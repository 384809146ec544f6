#include "platform/render/post_pass.h"

#include <cmath>
#include <string>

namespace velmora {

namespace {

const char* const kVertexShader = R"(out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(in vec2 uv;
uniform sampler2D scene;
uniform vec2 texel;      // one pixel of the scene's picture
uniform float hurt;      // 0..1
uniform float lift;      // exponent on the picture: below 1 lifts the dim parts
uniform uint grainSeed;
out vec4 fragment;

// White noise from the pixel and the frame, by integer hashing (sines cost a software
// renderer dearly).
float noise(vec2 p) {
    uvec2 q = uvec2(p) * uvec2(1597334673u, 3812015801u);
    uint n = (q.x ^ q.y ^ grainSeed) * 1597334673u;
    return float(n >> 8) * (1.0 / 16777216.0);
}

void main() {
#ifdef SCALED
    vec3 c = texture(scene, uv).rgb;
#else
    vec3 c = texelFetch(scene, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
    vec2 centred = (uv - 0.5) * vec2(texel.y / texel.x, 1.0);
    float edge = clamp(dot(centred, centred) * 2.2, 0.0, 1.0);  // 0 at the middle, 1 at the corners
#ifdef HURT
    {
        vec2 reach = texel * (2.0 + 10.0 * hurt) * edge;
        vec3 sum = c;
        for (int i = 0; i < 8; ++i) {
            float a = float(i) * 0.785398;
            sum += texture(scene, uv + reach * vec2(cos(a), sin(a))).rgb;
        }
        c = mix(c, sum / 9.0, min(1.0, hurt * 2.0) * smoothstep(0.1, 0.6, edge));
    }
#endif
    c *= 1.0 - 0.55 * edge * edge;
#ifdef LIFT
    c = pow(c, vec3(lift));
#endif
    // Grain in the middle tones only: black stays black and white stays white.
    c += (noise(gl_FragCoord.xy) - 0.5) * 0.16 * c * (1.0 - c);
    fragment = vec4(c, 1.0);
}
)";

// Brightness 0.5 leaves the picture as it is; 1 raises a dim tenth to about a quarter.
float liftFor(float brightness) {
    return std::pow(2.0f, (0.5f - brightness) * 1.2f);
}

}  // namespace

ShaderPair postShaders(int variant) {
    return {"post " + std::to_string(variant), kVertexShader,
            withSwitches({{"SCALED", (variant & PostPass::kScaled) != 0},
                          {"HURT", (variant & PostPass::kHurt) != 0},
                          {"LIFT", (variant & PostPass::kLift) != 0}},
                         kFragmentShader)};
}

PostPass::Variant::Variant(int variant)
    : program(postShaders(variant)),
      scene(program.uniform("scene")),
      texel(program.uniform("texel")),
      hurt(program.uniform("hurt")),
      lift(program.uniform("lift")),
      grainSeed(program.uniform("grainSeed")) {}

PostPass::PostPass() : empty_(generateGl<GlVertexArray>(glGenVertexArrays)) {}

PostPass::Variant& PostPass::variant(int bits) {
    std::unique_ptr<Variant>& v = variants_[static_cast<size_t>(bits)];
    if (!v) v = std::make_unique<Variant>(bits);
    return *v;
}

void PostPass::draw(const RenderTarget& scene, int width, int height, const Renderer& settings,
                    std::uint64_t frame, RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const float lift = liftFor(settings.brightness());
    const bool scaled = scene.width() != width || scene.height() != height;
    Variant& v = variant((scaled ? kScaled : 0) | (settings.hurtBlur() > 0 ? kHurt : 0) |
                         (lift != 1 ? kLift : 0));
    v.program.use();
    scene.bindColour(0);
    v.program.set(v.scene, 0);
    v.program.set(v.texel, Vec2{1.0f / static_cast<float>(scene.width()),
                                1.0f / static_cast<float>(scene.height())});
    v.program.set(v.hurt, settings.hurtBlur());
    v.program.set(v.lift, lift);
    glUniform1ui(v.grainSeed, static_cast<GLuint>(frame * 2654435761u));
    glBindVertexArray(empty_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.countDraw(1);
    glBindVertexArray(0);
}

}  // namespace velmora
