/*
 * Renders meshes into the bound target for their depth alone: the constructor builds the program
 * and looks up its uniforms once, then each draw sets the view once and a model matrix per mesh.
 */
#include "platform/render/depth_pass.h"

#include "platform/render/scene_shaders.h"

namespace velmora {

namespace {

const char* const kVertexShader = R"(layout(location = 0) in vec3 position;
uniform mat4 model;
uniform mat4 viewProjection;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
}
)";

// Nothing to compute: the depth comes from gl_Position by itself.
const char* const kFragmentShader = R"(void main() {}
)";

}  // namespace

ShaderPair depthShaders() {
    return {"depth", kVertexShader, kFragmentShader};
}

// The uniform lookups need a built program, so program_ must stay declared before them in the
// class.
DepthPass::DepthPass()
    : program_(depthShaders()),
      model_(program_.uniform("model")),
      viewProjection_(program_.uniform("viewProjection")) {}

void DepthPass::draw(const Mat4& viewProjection, const std::vector<const Drawable*>& drawables,
                     RenderStats& stats, Vec3 origin) {
    program_.use();
    program_.set(viewProjection_, viewProjection);
    for (const Drawable* d : drawables) {
        Mat4 model = d->model;
        // Moves only the translation: a mesh at x 105 with origin x 100 lands at 5. The 0 keeps w
        // at 1, and viewProjection must be relative to the same origin.
        model[3] -= Vec4(origin, 0);
        program_.set(model_, model);
        d->mesh->draw(stats);
    }
}

}  // namespace velmora
