#pragma once
// Draws the scene from each enabled camera, lowest depth first, with per-pixel
// lighting (ambient, directional, point and spot lights) and distance fog.

#include <vector>

#include "engine/render.h"
#include "platform/render/gl_mesh.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_texture.h"
#include "platform/render/gpu_cache.h"

namespace velmora {

class ScenePass {
  public:
    static constexpr int kMaxLights = 8;

    ScenePass();
    // Draws into the bound target of the given size.
    void draw(const Scene& scene, const Renderer& settings, GlTextureCache& textures);
    void dropUnused() { meshes_.dropUnused(); }

  private:
    struct Item {
        const MeshRenderer* renderer;
        const GlMesh* mesh;
        Mat4 model;
        float distance;  // from the camera, for ordering
    };
    void drawFrom(const Camera& camera, const Scene& scene, const Renderer& settings,
                  GlTextureCache& textures);
    void setLights(const Camera& camera, const Scene& scene);
    void setFog(const FogSettings& fog);
    // What the camera sees: opaque items near to far, see-through ones far to near.
    void collect(const Camera& camera, const Scene& scene, const Mat4& viewProjection);
    void drawItem(const Item& item, GlTextureCache& textures);

    GlProgram program_;
    struct Locations {
        GLint model, normalMatrix, viewProjection, cameraPosition;
        GLint color, emission, textureTransform, texture, textured;
        GLint ambient, lightCount, lightPositionRange, lightDirectionType, lightColor, lightCone;
        GLint fogMode, fogColor, fogParameters;
    } at_;
    GpuCache<Mesh, GlMesh> meshes_;
    std::vector<Item> opaque_;
    std::vector<Item> seeThrough_;
};

}  // namespace velmora
