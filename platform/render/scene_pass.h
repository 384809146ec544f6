#pragma once
// Draws the scene from each enabled camera, lowest depth first: the flashlight's shadow
// map first, then the depth of the opaque objects, then the opaque objects again, lit by
// the few lamps that reach each (so only the front surface of a pixel is shaded), then
// the see-through ones far to near.

#include <vector>

#include "engine/render.h"
#include "platform/render/depth_pass.h"
#include "platform/render/drawable.h"
#include "platform/render/gl_mesh.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_texture.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/render_stats.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_shaders.h"
#include "platform/render/shadow_map.h"

namespace velmora {

class ScenePass {
  public:
    ScenePass();
    // Draws into `target` (which it binds) at the target's size.
    void draw(const Scene& scene, const Renderer& settings, GlTextureCache& textures,
              RenderTarget& target, RenderStats& stats);
    void dropUnused() { meshes_.dropUnused(); }

  private:
    struct Lamp {
        const Light* light;
        Vec3 position;
        float range;
        Vec4 directionType;
        Vec3 colour;  // linear, times the intensity
        Vec2 cone;
    };
    struct Item {
        const Drawable* drawable;
        float distance;  // from the camera, for ordering
    };
    static constexpr int kMaxLights = scene_shaders::kMaxLightsPerObject;
    using LampChoice = std::vector<int>;

    void gather(const Scene& scene);
    // The renderer's mesh on the graphics card; a skinned one bent to its joints now.
    const GlMesh& meshFor(const MeshRenderer& renderer, const MeshFilter& filter);
    const Light* shadowCaster(const Camera& camera) const;
    void drawFrom(const Camera& camera, const Renderer& settings, GlTextureCache& textures,
                  RenderTarget& target, RenderStats& stats);
    void setFrame(const Camera& camera, const Renderer& settings);
    void setFog(const FogSettings& fog);
    // What the camera sees: opaque items near to far, see-through ones far to near.
    void collect(const Camera& camera, const Mat4& viewProjection);
    // The lamps that reach the drawable, the shadow caster first, then the nearest.
    void chooseLamps(const Drawable& d, LampChoice& into) const;
    void setLamps(const LampChoice& choice);
    void drawItem(const Drawable& d, GlTextureCache& textures, RenderStats& stats);

    GlProgram program_;
    struct Locations {
        GLint model, normalMatrix, viewProjection, shadowMatrix, textureTransform, mapping,
            objectScale;
        GLint cameraPosition, color, emission, maps, baseMap, normalMap, surfaceMap, emissionMap,
            shadowMap, normalScale, roughness, metallic;
        GLint ambient, lightCount, lightPositionRange, lightDirectionType, lightColor, lightCone,
            shadowLight;
        GLint fogMode, fogColor, fogParameters;
    } at_;
    GpuCache<Mesh, GlMesh> meshes_;
    DepthPass depth_;
    ShadowMap shadows_;
    std::vector<Drawable> drawables_;
    std::vector<Lamp> lamps_;
    int shadowLamp_ = -1;
    std::vector<Item> opaque_;
    std::vector<const Drawable*> opaqueDrawables_;
    std::vector<Item> seeThrough_;
    LampChoice choice_, uploaded_;
};

}  // namespace velmora
