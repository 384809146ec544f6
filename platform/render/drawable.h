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
