#pragma once
// Draws the scene from each enabled camera, lowest depth first: the flashlight's shadow
// map first, then the opaque objects near to far, lit by the few lamps whose reach takes
// in some of each, then the see-through ones far to near. A lamp costs every pixel of what
// it is counted for, lit or not: a draw reaching past where a lamp's reach falls on the
// screen is drawn in pieces, each without the lamps that light nothing of it.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render.h"
#include "platform/render/depth_pass.h"
#include "platform/render/drawable.h"
#include "platform/render/gl_mesh.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_texture.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/light_volumes.h"
#include "platform/render/occlusion.h"
#include "platform/render/render_stats.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_shaders.h"
#include "platform/render/screen_box.h"
#include "platform/render/shadow_map.h"

namespace velmora {

class ScenePass {
  public:
    ScenePass();
    // Draws into `target` (which it binds), with the film's look of the frame laid on.
    void draw(const Scene& scene, const Renderer& settings, GlTextureCache& textures,
              const DrawTarget& target, const film_look::Frame& film, RenderStats& stats);
    void dropUnused() { meshes_.dropUnused(); }
    // Whether a draw crossing the edge of a lamp's reach on the screen is split there (it
    // is unless told otherwise); without, each is drawn whole, as the bench prices the split.
    void splitAtLampReach(bool split) { splitByReach_ = split; }

  private:
    static constexpr int kMaxLights = scene_shaders::kMaxLightsPerObject;
    static constexpr int kFeatureCombinations = scene_shaders::kFeatureCombinations;

    struct Lamp {
        const Light* light;
        Vec3 position;
        float range;
        Vec3 axis;         // the way it points
        float coneCosine;  // of a spot's half-angle
        // As the lit shader takes them.
        Vec4 place;      // the position, or for a directional lamp the way toward it
        Vec4 axisReach;  // the axis and the range's inverse squared
        Vec3 colour;     // linear, times the intensity
        Vec2 coneRamp;   // brightness from the cosine off the axis: scale and offset
        std::optional<LightVolume> volume;  // a spot's, for what it misses
        std::optional<LightVolume> reach;   // outside which it gives nothing
    };
    // Indices into lamps_, the shadow caster first, then the nearest.
    struct LampChoice {
        std::array<int, kMaxLights> index{};
        int count = -1;  // -1 matches no choice
        bool operator==(const LampChoice&) const = default;
    };
    struct Item {
        const Drawable* drawable;
        float distance;  // from the camera, for ordering
        LampChoice lamps;
        int features;  // of the lit shader's variant it needs
        // The part of the screen a piece of a split draw covers, lit by the lamps that reach
        // some of it.
        std::optional<ScreenBox> scissor;
    };
    // One variant of the lit shader, built when a draw first needs it.
    struct LitProgram {
        explicit LitProgram(int features);
        GlProgram program;
        struct Locations {
            GLint model, normalMatrix, viewProjection, shadowMatrix, shadowOrigin, textureTransform,
                mapping, objectScale;
            GLint cameraPosition, color, emission, baseMap, normalMap, surfaceMap, emissionMap,
                shadowMap, normalScale, roughness, metallic;
            GLint ambient, lightPosition, lightAxis, lightColor, lightCone;
            GLint fogColor, fogTerms, highlightPower, highlightShine;
        } at;
        GLint detailBias, flatShown;
        struct FilmLocations {
            GLint pictureTexel, grain, grainSeed, halfLift;
        } film;
        std::uint64_t view = 0;  // the view whose settings it holds
        LampChoice uploaded;     // the lamps it holds
    };

    void gather(const Scene& scene);
    static Lamp lampOf(const Light& light);
    // The renderer's mesh on the graphics card; a skinned one bent to its joints now.
    const GlMesh& meshFor(const MeshRenderer& renderer, const MeshFilter& filter);
    const Light* shadowCaster(const Camera& camera) const;
    void drawFrom(const Camera& camera, const Renderer& settings, GlTextureCache& textures,
                  const DrawTarget& target, RenderStats& stats);
    // What the camera sees past the walls: opaque items near to far, see-through ones far
    // to near.
    void collect(const Camera& camera, const Renderer& settings);
    // The lamps that may light what the eye sees of the drawable, at most kMaxLights.
    LampChoice chooseLamps(const Drawable& d, Vec3 eye);
    // `away` is the drawable's distance from the eye.
    int featuresOf(const Drawable& d, const LampChoice& lamps, float away,
                   const Renderer& settings) const;
    // Those of a variant that works the light out per pixel.
    int litFeatures(const Drawable& d, const LampChoice& lamps, const Renderer& settings) const;
    // The item as one draw, or as pieces over parts of the screen, each without the lamps
    // that light nothing there, onto `items`.
    void add(const Item& item, const Renderer& settings, std::vector<Item>& items) const;
    // A drawable being split: the corners of its box (grown a little) and where on the
    // screen it shows.
    struct Outline {
        const std::array<Vec3, 8>& box;
        ScreenBox shown;
    };
    // The item over the pixels `region`, split further at the reach of its lamps from
    // `slot` on.
    void split(Item item, const Outline& outline, ScreenBox region, int slot,
               const Renderer& settings, std::vector<Item>& items) const;
    // The item drawn without the lamp in `slot`.
    Item withoutLamp(const Item& item, int slot, const Renderer& settings) const;
    // Whether drawing the item's mesh once more costs less than a lamp's sums on the pixels
    // of `region` outside `lit`.
    bool worthSplitting(const Item& item, const ScreenBox& region, const ScreenBox& lit) const;
    // What a flat variant shows of the material before the vignette and the grain.
    Vec3 flatShown(const Material& m, float away, const Renderer& settings) const;
    static Vec3 ambient(const Renderer& settings);
    // The variant, built if need be, in use and holding this view's settings.
    LitProgram& use(int features, const Camera& camera, const Renderer& settings);
    void setView(LitProgram& lit, const Camera& camera, const Renderer& settings);
    void setLamps(LitProgram& lit, const LampChoice& choice);
    void drawItem(const Item& item, const Camera& camera, const Renderer& settings,
                  GlTextureCache& textures, RenderStats& stats);
    // The item's mesh, over its piece of the screen.
    void drawPart(const Item& item, RenderStats& stats) const;

    std::array<std::unique_ptr<LitProgram>, kFeatureCombinations> programs_;
    std::uint64_t view_ = 0;  // counts the views drawn, so a variant knows when it is stale
    Mat4 viewProjection_{1};
    ShadowLookup shadow_;
    film_look::Frame film_;
    Vec2 pictureTexel_{1, 1};
    int pictureWidth_ = 1, pictureHeight_ = 1;
    bool splitByReach_ = true;
    bool scaledDown_ = false;
    std::vector<int> reaching_;  // scratch for chooseLamps
    GpuCache<Mesh, GlMesh> meshes_;
    DepthPass depth_;  // the shadow map's
    ShadowMap shadows_;
    std::vector<Drawable> drawables_;
    std::vector<const Drawable*> inView_;
    OcclusionBuffer occlusion_;
    std::vector<Lamp> lamps_;
    int shadowLamp_ = -1;
    std::vector<Item> opaque_;
    std::vector<Item> seeThrough_;
};

}  // namespace velmora
