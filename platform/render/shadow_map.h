#pragma once
// The depth of the scene seen from one spot light (the flashlight), which the scene
// pass compares against to leave in shadow what something nearer the lamp hides.

#include <cstdint>
#include <vector>

#include "platform/render/depth_pass.h"
#include "platform/render/drawable.h"
#include "platform/render/occlusion.h"
#include "platform/render/render_stats.h"

namespace velmora {

// How the lit pass finds a point in the map: the matrix takes its place from `origin`
// to the map's texture coordinates and depth.
struct ShadowLookup {
    Mat4 matrix{0};
    Vec3 origin{0, 0, 0};
};

class ShadowMap {
  public:
    // Small for a software renderer; the compare filter softens the edge of its texels.
    static constexpr int kSize = 512;

    ShadowMap();
    // Draws the opaque drawables the light reaches into the map (leaving its frame
    // buffer bound) and returns how to look a point up in it. The map is kept, not drawn again,
    // while the light and what it reaches stay as they were; while only the light moves, a little
    // and without turning (the player walking), the map drawn a frame before stands in for one
    // frame more, with the lookup it was drawn with, so its shadows stay on their casters.
    ShadowLookup render(const Light& light, const std::vector<Drawable>& drawables,
                        DepthPass& depth, RenderStats& stats);
    // Binds the map for comparing depths on the given texture unit.
    void bind(int unit) const;

  private:
    GlTexture depth_;
    GlFramebuffer framebuffer_;
    // What the map shows: the light's view and the vertices and place of everything in
    // its beam (the casters are those of them no wall hides from the lamp).
    struct Drawn {
        std::uint64_t contents;
        Mat4 model;
        bool operator==(const Drawn&) const = default;
    };
    // Whether the map as drawn may serve the light as it is now.
    bool mayServe(const Mat4& viewProjection, const Light& light);
    // The opaque drawables in the light's cone.
    void gatherInBeam(const std::vector<Drawable>& drawables, const Mat4& viewProjection, Vec3 apex,
                      Vec3 axis, float cosHalfAngle);
    // Those of them a wall does not hide from the lamp, closed meshes apart from open ones.
    void sortCasters(const Mat4& viewProjection, Vec3 apex);
    void drawCasters(const Mat4& fromLamp, Vec3 apex, DepthPass& depth, RenderStats& stats);

    std::vector<const Drawable*> inBeam_, closedCasters_, otherCasters_;
    OcclusionBuffer occlusion_;
    Mat4 drawnView_{0};         // from the world's origin, so it tells the lamp's place too
    ShadowLookup drawnLookup_;  // its origin is where the lamp stood
    Vec3 drawnAxis_{0, 0, 0};
    bool stoodIn_ = false;  // the map served a moved light in the frame before
    std::vector<Drawn> drawn_, seen_;
};

}  // namespace velmora
