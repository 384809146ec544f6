#pragma once
// Draws the interface's quads over the scene, back to front, blended by alpha, in
// screen pixels with the origin at the bottom left.

#include <vector>

#include "engine/ui.h"
#include "platform/render/gl_objects.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_texture.h"

namespace velmora {

class UiPass {
  public:
    UiPass();
    void draw(const std::vector<UiQuad>& quads, int width, int height, GlTextureCache& textures);

  private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };
    void fill(const std::vector<UiQuad>& quads);

    GlProgram program_;
    GLint screenSize_;
    GLint texture_;
    GlVertexArray vertexArray_;
    GlBuffer vertices_;
    // Interface pictures end at their edges; meshes' textures repeat.
    GlSampler edgeClamped_;
    std::vector<Vertex> staging_;
};

// The program the interface pass builds.
ShaderPair uiShaders();

}  // namespace velmora
