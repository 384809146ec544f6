/*
 * Draws textured, tinted quads in pixel coordinates over whatever the bound framebuffer holds.
 * draw() has fill() turn the list into triangles in one vertex buffer, then makes a draw call for
 * each run of neighbours that share a texture. The list's order is kept, because later quads blend
 * over earlier ones. The vertex array set up in the constructor remembers the buffer and its
 * layout.
 */
#include "platform/render/ui_pass.h"

#include <cstddef>

namespace velmora {

namespace {

// Pixels become clip space: on a screen 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5, and x =
// 800 gives 1.
const char* const kVertexShader = R"(layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 textureUv;
out vec4 tint;
void main() {
    textureUv = uv;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(in vec2 textureUv;
in vec4 tint;
uniform sampler2D picture;
out vec4 fragment;
void main() { fragment = tint * texture(picture, textureUv); }
)";

constexpr int kVerticesPerQuad = 6;

}  // namespace

ShaderPair uiShaders() {
    return {"ui", kVertexShader, kFragmentShader};
}

UiPass::UiPass()
    : program_(uiShaders()),
      screenSize_(program_.uniform("screenSize")),
      texture_(program_.uniform("picture")),
      vertexArray_(generateGl<GlVertexArray>(glGenVertexArrays)),
      vertices_(generateGl<GlBuffer>(glGenBuffers)),
      edgeClamped_(generateGl<GlSampler>(glGenSamplers)) {
    glSamplerParameteri(edgeClamped_.get(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(edgeClamped_.get(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(edgeClamped_.get(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(edgeClamped_.get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindVertexArray(vertexArray_.get());
    // glVertexAttribPointer records the buffer bound at the time of the call, so this has to come
    // before the attributes.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    const auto attribute = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

void UiPass::fill(const std::vector<UiQuad>& quads) {
    staging_.clear();
    for (const UiQuad& q : quads) {
        const Vec4 c{q.color.r, q.color.g, q.color.b, q.color.a};
        // The quad's top edge (max.y) shows the picture's top row (uvMin.y).
        const Vertex bottomLeft{{q.min.x, q.min.y}, {q.uvMin.x, q.uvMax.y}, c};
        const Vertex bottomRight{{q.max.x, q.min.y}, {q.uvMax.x, q.uvMax.y}, c};
        const Vertex topRight{{q.max.x, q.max.y}, {q.uvMax.x, q.uvMin.y}, c};
        const Vertex topLeft{{q.min.x, q.max.y}, {q.uvMin.x, q.uvMin.y}, c};
        staging_.insert(staging_.end(),
                        {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Vertex)),
                 staging_.data(), GL_STREAM_DRAW);
}

void UiPass::draw(const std::vector<UiQuad>& quads, int width, int height,
                  GlTextureCache& textures) {
    if (quads.empty()) return;
    fill(quads);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has a source factor of one so that it adds up as coverage: half over half gives 0.5 +
    // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    program_.set(screenSize_, Vec2{static_cast<float>(width), static_cast<float>(height)});
    program_.set(texture_, 0);
    glBindVertexArray(vertexArray_.get());
    glBindSampler(0, edgeClamped_.get());
    // One draw per run of quads sharing a picture (the letters of a text share one).
    size_t runStart = 0;
    // i runs one past the end so that the last run is drawn too. With textures A, A, B, quads 0
    // and 1 are drawn at i = 2 (vertices 0 to 11) and quad 2 at i = 3 (vertices 12 to 17).
    for (size_t i = 1; i <= quads.size(); ++i) {
        if (i < quads.size() && quads[i].texture == quads[runStart].texture) continue;
        textures.bind(quads[runStart].texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(runStart * kVerticesPerQuad),
                     static_cast<GLsizei>((i - runStart) * kVerticesPerQuad));
        runStart = i;
    }
    // A bound sampler overrides the settings of whatever texture is on its unit, so left here it
    // would clamp the textures of later passes.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace velmora
