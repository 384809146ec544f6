#include "platform/render/screen_box.h"

#include <algorithm>
#include <cmath>

#include "platform/render/drawable.h"

namespace velmora {

namespace {

// How far a point in clip space lies before the near plane (z = -w).
float beforeNear(const Vec4& clip) {
    return clip.z + clip.w;
}

}  // namespace

ClipHull clipHullOf(std::span<const Vec3> corners, std::span<const std::array<int, 2>> edges,
                    const Mat4& viewProjection) {
    ClipHull hull;
    hull.corners.reserve(corners.size());
    for (const Vec3& p : corners) hull.corners.push_back(viewProjection * Vec4(p, 1));
    hull.edges.assign(edges.begin(), edges.end());
    return hull;
}

ClipHull clipHullOfBox(const std::array<Vec3, 8>& corners, const Mat4& viewProjection) {
    return clipHullOf(corners, kBoxEdges, viewProjection);
}

Vec2 depthSpan(const ClipHull& hull) {
    Vec2 span{1e30f, -1e30f};
    for (const Vec4& c : hull.corners) {
        span = {std::min(span.x, beforeNear(c)), std::max(span.y, beforeNear(c))};
    }
    return span;
}

ScreenBox screenBoxOf(const ClipHull& hull, Vec2 depths, int width, int height) {
    const float nearest = std::max(depths.x, 0.0f), farthest = depths.y;
    if (nearest > farthest) return {};
    // The planes of one depth all lie parallel to the near plane, so what of the hull lies
    // between two of them is the hull of its corners there and of where its edges cross
    // either plane.
    Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    bool inFront = true;
    const auto take = [&](const Vec4& c) {
        inFront = inFront && c.w > 1e-6f;
        const Vec2 ndc = Vec2(c) / c.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    };
    for (const Vec4& c : hull.corners) {
        const float d = beforeNear(c);
        if (d >= nearest && d <= farthest) take(c);
    }
    for (const auto& [from, to] : hull.edges) {
        const Vec4 &a = hull.corners[static_cast<size_t>(from)],
                   &b = hull.corners[static_cast<size_t>(to)];
        const float da = beforeNear(a), db = beforeNear(b);
        for (const float plane : {nearest, farthest}) {
            if ((da - plane) * (db - plane) < 0) take(glm::mix(a, b, (plane - da) / (db - da)));
        }
    }
    if (!inFront) return {0, 0, width, height};
    if (low.x > high.x) return {};
    // Clamped before it is made a whole number: a point close to the eye's plane lies far
    // off the picture.
    const auto pixel = [](float ndc, int size, float spare) {
        const float x = (ndc * 0.5f + 0.5f) * static_cast<float>(size) + spare;
        return static_cast<int>(std::clamp(x, 0.0f, static_cast<float>(size)));
    };
    return {pixel(low.x, width, -1), pixel(low.y, height, -1), pixel(high.x, width, 2),
            pixel(high.y, height, 2)};
}

ScreenBox screenBoxOfOverlap(const LightVolume& volume, const std::array<Vec3, 8>& box,
                             const Mat4& viewProjection, int width, int height) {
    if (volume.ball) {
        const std::optional<std::vector<Vec3>> inBall = ballInBoxCorners(*volume.ball, box);
        if (inBall && inBall->empty()) return {};
        if (inBall) {
            const ClipHull lit = clipHullOf(*inBall, kBoxEdges, viewProjection);
            if (depthSpan(lit).x >= 0) return screenBoxOf(lit, width, height);
        }
    }
    const std::optional<std::vector<Vec3>> overlap = overlapCorners(volume, box);
    if (overlap && overlap->empty()) return {};
    if (overlap) {
        const ClipHull shared = clipHullOf(*overlap, {}, viewProjection);
        if (depthSpan(shared).x >= 0) return screenBoxOf(shared, width, height);
    }
    // Seen from beside the eye, the volume's near end spreads far across the screen: only
    // what is as deep as the box counts.
    return screenBoxOf(clipHullOf(volume.corners, volume.edgeEnds, viewProjection),
                       depthSpan(clipHullOfBox(box, viewProjection)), width, height);
}

ScreenBox overlapOf(const ScreenBox& a, const ScreenBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

std::vector<ScreenBox> boxesAround(const ScreenBox& inner, int width, int height) {
    if (inner.empty()) return {{0, 0, width, height}};
    std::vector<ScreenBox> around;
    const auto keep = [&](const ScreenBox& b) {
        if (!b.empty()) around.push_back(b);
    };
    keep({0, 0, width, inner.y0});
    keep({0, inner.y1, width, height});
    keep({0, inner.y0, inner.x0, inner.y1});
    keep({inner.x1, inner.y0, width, inner.y1});
    return around;
}

}  // namespace velmora
