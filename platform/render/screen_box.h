#pragma once
// The pixels of a picture that a convex shape may cover: the rectangle around it on the
// screen, cut at the near plane, or around the part of it at the depths of another shape.
// The lit pass hands such rectangles to the scissor, which a software renderer applies as it
// sorts triangles into tiles, so a pixel outside costs nothing at all.

#include <array>
#include <span>
#include <vector>

#include "engine/math.h"
#include "platform/render/light_volumes.h"

namespace velmora {

// Pixels from (x0, y0) up to, not including, (x1, y1), counted as the graphics card
// counts them: from the bottom left.
struct ScreenBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool holds(const ScreenBox& b) const {
        return b.empty() || (x0 <= b.x0 && y0 <= b.y0 && b.x1 <= x1 && b.y1 <= y1);
    }
    bool overlaps(const ScreenBox& b) const {
        return !empty() && !b.empty() && x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1;
    }
    bool operator==(const ScreenBox&) const = default;
};

// A convex shape as the view sees it: its corners in clip space and its edges, as pairs of
// corners.
struct ClipHull {
    std::vector<Vec4> corners;
    std::vector<std::array<int, 2>> edges;
};
ClipHull clipHullOf(std::span<const Vec3> corners, std::span<const std::array<int, 2>> edges,
                    const Mat4& viewProjection);
// Of a box whose corner i takes the high side along its three sides by bits 1, 2 and 4.
ClipHull clipHullOfBox(const std::array<Vec3, 8>& corners, const Mat4& viewProjection);

// How far before the near plane the hull reaches, least and most, in clip space's z + w,
// which grows with the depth: behind the plane it is below 0.
Vec2 depthSpan(const ClipHull& hull);

// Every pixel of a `width` x `height` picture on which some point of the hull lying within
// `depths` (as `depthSpan` counts them; nothing behind the near plane shows) may fall, with
// a pixel to spare for rounding. The whole picture for a projection that leaves such a point
// not in front of the eye.
ScreenBox screenBoxOf(const ClipHull& hull, Vec2 depths, int width, int height);
inline ScreenBox screenBoxOf(const ClipHull& hull, int width, int height) {
    return screenBoxOf(hull, depthSpan(hull), width, height);
}

// The pixels on which what lies both in a lamp's volume and in a box (its corners, as placed)
// may show: around where the two overlap, or where that reaches behind the near plane,
// around the volume as deep as the box.
ScreenBox screenBoxOfOverlap(const LightVolume& volume, const std::array<Vec3, 8>& box,
                             const Mat4& viewProjection, int width, int height);

ScreenBox overlapOf(const ScreenBox& a, const ScreenBox& b);
// The picture outside `inner`, as at most four rectangles, those above and below it
// running across the whole picture: none is empty.
std::vector<ScreenBox> boxesAround(const ScreenBox& inner, int width, int height);

}  // namespace velmora
