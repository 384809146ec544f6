#pragma once
// What the passes draw: a mesh renderer with its mesh on the graphics card, where it is
// and the sphere that bounds it in the world, gathered once a frame.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render.h"
#include "platform/render/gl_mesh.h"

namespace velmora {

struct Drawable {
    const MeshRenderer* renderer;
    const GlMesh* mesh;
    Mat4 model;
    Vec3 centre;
    float radius;
    const Mesh* shape;  // the mesh as drawn, unless it is bent on the way (a skinned one)
};

// The corners of a box, corner i taking the high side along x, y and z by bits 1, 2 and 4.
inline std::array<Vec3, 8> boxCorners(Vec3 low, Vec3 high) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[static_cast<size_t>(i)] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y,
                                           i & 4 ? high.z : low.z};
    }
    return corners;
}

// The edges of such a box, each joining two corners that differ along one side.
inline constexpr std::array<std::array<int, 2>, 12> kBoxEdges = [] {
    std::array<std::array<int, 2>, 12> edges{};
    size_t n = 0;
    for (int side : {1, 2, 4}) {
        for (int corner = 0; corner < 8; ++corner) {
            if (!(corner & side)) edges[n++] = {corner, corner | side};
        }
    }
    return edges;
}();

// The corners of the box around a drawable's vertices, as placed in the world, grown by
// `spare` of its size each way.
inline std::array<Vec3, 8> placedCorners(const Drawable& d, float spare = 0) {
    const Vec3 low = d.mesh->boundsLow(), high = d.mesh->boundsHigh();
    const Vec3 grown(spare * glm::length(high - low));
    std::array<Vec3, 8> corners = boxCorners(low - grown, high + grown);
    for (Vec3& corner : corners) corner = Vec3(d.model * Vec4(corner, 1));
    return corners;
}

// Whether a drawable is placed without a mirror, which would turn its faces' winding round.
inline bool keepsItsWinding(const Drawable& d) {
    return glm::determinant(glm::mat3(d.model)) > 0;
}

// How far the nearest point of a drawable's placed box lies from `p` (0 inside it); a
// box placed askew, its sides no longer square, counts as the sphere around it.
inline float boxDistance(const Drawable& d, Vec3 p) {
    const Vec3 half = (d.mesh->boundsHigh() - d.mesh->boundsLow()) * 0.5f;
    const Vec3 toP = p - Vec3(d.model * Vec4(d.mesh->boundsCentre(), 1));
    const std::array<Vec3, 3> sides{Vec3(d.model[0]), Vec3(d.model[1]), Vec3(d.model[2])};
    const auto square = [&](int a, int b) {
        const float lengths = glm::length(sides[a]) * glm::length(sides[b]);
        return std::abs(glm::dot(sides[a], sides[b])) <= 1e-4f * lengths;
    };
    if (!square(0, 1) || !square(1, 2) || !square(0, 2)) {
        return std::max(glm::length(p - d.centre) - d.radius, 0.0f);
    }
    Vec3 outside{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const float length = glm::length(sides[i]);
        if (length <= 0) continue;
        const Vec3 axis = sides[i] / length;
        const float along = glm::dot(toP, axis), reach = std::abs(half[i]) * length;
        outside += axis * (along - std::clamp(along, -reach, reach));
    }
    return glm::length(outside);
}

// The six planes of a view volume, facing inwards (Gribb and Hartmann).
class Frustum {
  public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4& m = viewProjection;
        const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
        const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
        const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
        const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
        planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
        for (Vec4& p : planes_) p /= glm::length(Vec3(p));
    }
    bool sees(Vec3 centre, float radius) const {
        return std::all_of(planes_.begin(), planes_.end(), [&](const Vec4& p) {
            return glm::dot(Vec3(p), centre) + p.w >= -radius;
        });
    }
    bool sees(const Drawable& d) const { return sees(d.centre, d.radius); }

  private:
    std::array<Vec4, 6> planes_;
};

// Cosines of the half-angles of a spot's cone and of its bright core.
inline Vec2 coneCosines(const Light& l) {
    const float outer = std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f * kDegToRad;
    const float inner = std::clamp(l.innerSpotAngle * 0.5f * kDegToRad, 0.0f, outer * 0.95f);
    return {std::cos(outer), std::cos(inner)};
}

// Whether a sphere reaches into the cone of a spot from `apex` along the unit `axis`,
// whose half-angle has the cosine `cosHalfAngle` (the cone goes on for ever: its range
// is the caller's to test).
inline bool coneReaches(Vec3 apex, Vec3 axis, float cosHalfAngle, Vec3 centre, float radius) {
    const Vec3 toCentre = centre - apex;
    const float distance = glm::length(toCentre);
    if (distance <= radius) return true;
    const float offAxis = std::acos(std::clamp(glm::dot(toCentre, axis) / distance, -1.0f, 1.0f));
    return offAxis - std::asin(radius / distance) <= std::acos(cosHalfAngle);
}

}  // namespace velmora
