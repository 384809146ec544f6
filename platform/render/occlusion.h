#pragma once
// What the walls hide, worked out on the processor before anything is drawn. A software
// renderer shades the vertices and sets up the triangles of every draw on the thread
// that makes it, also those of the rooms behind the wall before the eye: a look down the
// corridor has half the house in its view volume. The big plain surfaces in view (walls,
// floors, doors: a few triangles each) are drawn into a small picture of their nearness,
// and what lies wholly behind them there is left out.
//
// It errs on the side of drawing: a surface counts only in the cells it covers wholly (a
// cell in from its outline, so a crack between two surfaces, however fine, lets what is
// behind it through) and only as near as its farthest point there, and a box is tested
// over every cell that its faces toward the eye touch, each cell as near as the face comes
// anywhere in it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "platform/render/drawable.h"

namespace velmora {

// Which faces of a triangle the view draws: the camera's draw only the front (clockwise
// on screen), the shadow map's both.
enum class OccluderFaces { Front, Both };

class OcclusionBuffer {
  public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 144;

    // Starts a view from `eye`, in which nothing hides anything yet.
    void begin(const Mat4& viewProjection, Vec3 eye, OccluderFaces faces);
    // The triangles of a mesh placed by `model` hide what lies behind them, where the
    // view draws them.
    void addOccluder(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices,
                     const Mat4& model);
    // Those of the drawables that are plain opaque surfaces big enough to hide much behind
    // them and cheap to draw here: walls, floors, ceilings and doors.
    void addOccluders(const std::vector<const Drawable*>& drawables);
    // Whether some of the box from `low` to `high`, placed by `model`, may be in sight
    // past what was added.
    bool mayShow(const Mat4& model, Vec3 low, Vec3 high) const;
    bool mayShow(Vec3 centre, float radius) const {
        return mayShow(Mat4(1), centre - Vec3(radius), centre + Vec3(radius));
    }
    bool mayShow(const Drawable& d) const {
        return mayShow(d.model, d.mesh->boundsLow(), d.mesh->boundsHigh());
    }

  private:
    struct ScreenPoint {
        float x, y;      // in cells
        float nearness;  // 1 / w: grows towards the eye, and is linear across the screen
    };
    // One occluder's cells, with a ring of one more around the screen.
    static constexpr int kRingedWidth = kWidth + 2;
    static constexpr int kRingedHeight = kHeight + 2;

    // Whether the square on screen around a box's corners (all before the eye, in clip
    // space) may show in some cell.
    bool squareMayShow(const std::array<Vec4, 8>& corners) const;
    // Whether a flat convex face, its corners in order around it, may show in some cell:
    // none when it is seen edge on, covering no cell of its own.
    std::optional<bool> faceMayShow(std::span<const ScreenPoint> face) const;
    // The cells of a row, from `row` to one cell above it, that a convex face crosses.
    static std::pair<int, int> crossing(std::span<const ScreenPoint> face, float row);
    void addClipped(const Vec4& a, const Vec4& b, const Vec4& c);
    void fill(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c);
    // What the occluder just filled covers wholly, into `nearness_`; leaves `filled_` empty.
    void keepWhollyCovered();
    ScreenPoint onScreen(const Vec4& clip) const;

    Mat4 viewProjection_{1};
    Vec3 eye_{0, 0, 0};
    OccluderFaces faces_ = OccluderFaces::Front;
    // For each cell, how near the nearest occluder is everywhere in it (0: none).
    std::vector<float> nearness_;
    // Scratch for one occluder: its corners, and how near it is at the cells' centres
    // (0: not covered) within the cells from `low` to `high`.
    std::vector<Vec4> clip_;
    std::vector<float> filled_ = std::vector<float>(kRingedWidth * kRingedHeight, 0.0f);
    int lowX_ = kRingedWidth, lowY_ = kRingedHeight, highX_ = -1, highY_ = -1;
};

}  // namespace velmora
