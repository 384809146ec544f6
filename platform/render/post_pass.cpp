#include "platform/render/post_pass.h"

#include <cmath>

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
uniform bool scaled;     // the scene's picture is smaller than the screen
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
    vec3 c = scaled ? texture(scene, uv).rgb : texelFetch(scene, ivec2(gl_FragCoord.xy), 0).rgb;
    vec2 centred = (uv - 0.5) * vec2(texel.y / texel.x, 1.0);
    float edge = clamp(dot(centred, centred) * 2.2, 0.0, 1.0);  // 0 at the middle, 1 at the corners
    if (hurt > 0.0) {
        vec2 reach = texel * (2.0 + 10.0 * hurt) * edge;
        vec3 sum = c;
        for (int i = 0; i < 8; ++i) {
            float a = float(i) * 0.785398;
            sum += texture(scene, uv + reach * vec2(cos(a), sin(a))).rgb;
        }
        c = mix(c, sum / 9.0, min(1.0, hurt * 2.0) * smoothstep(0.1, 0.6, edge));
    }
    c *= 1.0 - 0.55 * edge * edge;
    if (lift != 1.0) c = pow(c, vec3(lift));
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

PostPass::PostPass()
    : program_(kVertexShader, kFragmentShader),
      scene_(program_.uniform("scene")),
      texel_(program_.uniform("texel")),
      hurt_(program_.uniform("hurt")),
      lift_(program_.uniform("lift")),
      grainSeed_(program_.uniform("grainSeed")),
      scaled_(program_.uniform("scaled")),
      empty_(generateGl<GlVertexArray>(glGenVertexArrays)) {}

void PostPass::draw(const RenderTarget& scene, int width, int height, const Renderer& settings,
                    std::uint64_t frame, RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.use();
    scene.bindColour(0);
    program_.set(scene_, 0);
    program_.set(texel_, Vec2{1.0f / static_cast<float>(scene.width()),
                              1.0f / static_cast<float>(scene.height())});
    program_.set(hurt_, settings.hurtBlur());
    program_.set(lift_, liftFor(settings.brightness()));
    program_.set(scaled_, scene.width() != width || scene.height() != height ? 1 : 0);
    glUniform1ui(grainSeed_, static_cast<GLuint>(frame * 2654435761u));
    glBindVertexArray(empty_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.countDraw(1);
    glBindVertexArray(0);
}

}  // namespace velmora
