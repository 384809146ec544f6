#pragma once
// Depth alone, no colour: the flashlight's shadow map.

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/gl_program.h"
#include "platform/render/render_stats.h"

namespace velmora {

class DepthPass {
  public:
    DepthPass();
    // Draws the depth of the opaque drawables the view sees into the bound target. The
    // view takes places from `origin` rather than from the world's origin.
    void draw(const Mat4& viewProjection, const std::vector<const Drawable*>& drawables,
              RenderStats& stats, Vec3 origin);

  private:
    GlProgram program_;
    GLint model_, viewProjection_;
};

// The program the depth pass builds.
ShaderPair depthShaders();

}  // namespace velmora
