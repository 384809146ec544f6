#include "platform/render/face_planes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr float kTolerance = 1e-4f;

bool near(const Vec4& a, const Vec4& b) {
    const Vec4 d = glm::abs(a - b);
    return std::max({d.x, d.y, d.z, d.w}) < kTolerance;
}

// The plane of triangle t (its first index), if its three vertices lie in it and have its
// normal.
std::optional<Vec4> flatPlane(const Mesh& mesh, std::size_t t) {
    const Vec3 n = mesh.normals[mesh.indices[t]];
    const float length = glm::length(n);
    if (length < 0.5f) return std::nullopt;
    const Vec4 plane(n / length, -glm::dot(n / length, mesh.positions[mesh.indices[t]]));
    for (std::size_t k = t; k < t + 3; ++k) {
        const std::uint32_t v = mesh.indices[k];
        const float off = glm::dot(Vec3(plane), mesh.positions[v]) + plane.w;
        if (std::abs(off) > kTolerance * (1 + std::abs(plane.w)) ||
            glm::length(mesh.normals[v] - n) > kTolerance) {
            return std::nullopt;
        }
    }
    return plane;
}

}  // namespace

std::vector<Vec4> flatFacePlanes(const Mesh& mesh, std::size_t most) {
    if (mesh.normals.size() != mesh.positions.size()) return {};
    std::vector<Vec4> planes;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::optional<Vec4> plane = flatPlane(mesh, t);
        if (!plane) return {};
        const auto same = [&](const Vec4& p) { return near(p, *plane); };
        if (std::any_of(planes.begin(), planes.end(), same)) continue;
        if (planes.size() == most) return {};
        planes.push_back(*plane);
    }
    return planes;
}

bool somePlaneFacesBoth(const std::vector<Vec4>& planes, Vec3 eye, Vec4 lamp) {
    // A little leeway: a lamp on the plane itself lights nothing, but rounding may put
    // one that is a hair in front there.
    return std::any_of(planes.begin(), planes.end(), [&](const Vec4& p) {
        return glm::dot(Vec3(p), eye) + p.w > -kTolerance &&
               glm::dot(Vec3(p), Vec3(lamp)) + p.w * lamp.w > -kTolerance;
    });
}

}  // namespace velmora
