#include "platform/render/light_volumes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/mesh.h"
#include "platform/render/drawable.h"

namespace velmora {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kConeSides = 16;
// A spot wider than this would make a flat, wide pyramid, which its range bounds better.
constexpr float kWidestCone = 60 * kDegToRad;
// Room for rounding, so a surface at the very edge of a lamp's reach is inside its shape.
constexpr float kMargin = 1.01f;

// The planes of the faces of a placed shape, facing in.
std::vector<Vec4> facePlanes(const std::vector<Vec3>& corners, const Mesh& shape) {
    Vec3 middle{0, 0, 0};
    for (const Vec3& c : corners) middle += c / static_cast<float>(corners.size());
    std::vector<Vec4> planes;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vec3 a = corners[shape.indices[i]];
        const Vec3 n = glm::normalize(
            glm::cross(corners[shape.indices[i + 1]] - a, corners[shape.indices[i + 2]] - a));
        const Vec4 plane(n, -glm::dot(n, a));
        planes.push_back(glm::dot(n, middle) + plane.w < 0 ? -plane : plane);
    }
    return planes;
}

// Each edge of a closed shape once, as the corners it joins.
std::vector<std::array<int, 2>> edgesOf(const Mesh& shape) {
    std::vector<std::array<int, 2>> edges;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const std::uint32_t from = shape.indices[i + k], to = shape.indices[i + (k + 1) % 3];
            if (from < to) edges.push_back({static_cast<int>(from), static_cast<int>(to)});
        }
    }
    return edges;
}

// How far along `axis` points reach, from the least to the most.
template <class Points>
Vec2 spanAlong(const Points& points, Vec3 axis) {
    Vec2 span{1e30f, -1e30f};
    for (const Vec3& p : points) {
        const float along = glm::dot(p, axis);
        span = {std::min(span.x, along), std::max(span.y, along)};
    }
    return span;
}

// The unit shape: a pyramid from the origin down +z around the cone whose radius is 1 at
// z = 1, closed there.
Mesh makeUnitCone() {
    Mesh m;
    // The ring's sides touch the circle of radius 1.
    const float corner = 1 / std::cos(kPi / kConeSides);
    m.positions = {{0, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < kConeSides; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kConeSides;
        m.positions.push_back({corner * std::cos(a), corner * std::sin(a), 1});
    }
    for (std::uint32_t i = 0; i < kConeSides; ++i) {
        const std::uint32_t here = 2 + i, next = 2 + (i + 1) % kConeSides;
        m.indices.insert(m.indices.end(), {0, here, next, 1, next, here});
    }
    return m;
}

// The planes of a box's faces, facing in; none for a box flat along a side.
std::optional<std::array<Vec4, 6>> boxPlanes(const std::array<Vec3, 8>& box) {
    const std::array<Vec3, 3> sides{box[1] - box[0], box[2] - box[0], box[4] - box[0]};
    std::array<Vec4, 6> planes;
    for (size_t i = 0; i < 3; ++i) {
        Vec3 n = glm::cross(sides[(i + 1) % 3], sides[(i + 2) % 3]);
        const float length = glm::length(n);
        if (!(length > 1e-12f)) return std::nullopt;
        n /= length;
        if (glm::dot(n, sides[i]) < 0) n = -n;
        planes[2 * i] = Vec4(n, -glm::dot(n, box[0]));
        planes[2 * i + 1] = Vec4(-n, glm::dot(n, box[7]));
    }
    return planes;
}

// The ends of the part of the segment from `a` to `b` inside every plane (facing in, their
// normals units, each a millimetre out), onto `ends`.
void cutTo(std::span<const Vec4> planes, Vec3 a, Vec3 b, std::vector<Vec3>& ends) {
    constexpr float kSpare = 1e-3f;
    float from = 0, to = 1;
    for (const Vec4& p : planes) {
        const float inA = glm::dot(Vec3(p), a) + p.w + kSpare;
        const float inB = glm::dot(Vec3(p), b) + p.w + kSpare;
        if (inA < 0 && inB < 0) return;
        if (inA < 0) from = std::max(from, inA / (inA - inB));
        if (inB < 0) to = std::min(to, inA / (inA - inB));
        if (from > to) return;
    }
    ends.push_back(glm::mix(a, b, from));
    ends.push_back(glm::mix(a, b, to));
}

// Made once: the lamps are gathered again every frame.
const Mesh& unitCone() {
    static const Mesh cone = makeUnitCone();
    return cone;
}

}  // namespace

std::optional<LightVolume> lightVolumeOf(const Light& light) {
    const float halfAngle = std::acos(coneCosines(light).x);
    if (light.type != LightType::Spot || halfAngle > kWidestCone) return std::nullopt;
    const Transform& t = light.transform();
    const float reach = std::max(light.range, 1e-3f) * kMargin;
    const float across = reach * std::tan(halfAngle);
    const Mat4 model =
        glm::scale(glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation()),
                   {across, across, reach});
    const Mesh& shape = unitCone();
    LightVolume cone;
    for (const Vec3& p : shape.positions) cone.corners.push_back(Vec3(model * Vec4(p, 1)));
    cone.facePlanes = facePlanes(cone.corners, shape);
    cone.edgeEnds = edgesOf(shape);
    for (const auto& [from, to] : cone.edgeEnds) {
        cone.edges.push_back(cone.corners[static_cast<size_t>(to)] -
                             cone.corners[static_cast<size_t>(from)]);
    }
    return cone;
}

std::optional<std::vector<Vec3>> overlapCorners(const LightVolume& volume,
                                                const std::array<Vec3, 8>& box) {
    // Each corner of the overlap is a corner of one shape inside the other, or where an
    // edge of one goes through a face of the other.
    const std::optional<std::array<Vec4, 6>> boxFaces = boxPlanes(box);
    if (!boxFaces) return std::nullopt;
    std::vector<Vec3> corners;
    for (const auto& [from, to] : volume.edgeEnds) {
        cutTo(*boxFaces, volume.corners[static_cast<size_t>(from)],
              volume.corners[static_cast<size_t>(to)], corners);
    }
    for (const auto& [from, to] : kBoxEdges) {
        cutTo(volume.facePlanes, box[static_cast<size_t>(from)], box[static_cast<size_t>(to)],
              corners);
    }
    return corners;
}

std::optional<LightVolume> lightReachOf(const Light& light) {
    if (light.type == LightType::Directional) return std::nullopt;
    if (std::optional<LightVolume> cone = lightVolumeOf(light)) return cone;
    const Vec3 reach(std::max(light.range, 1e-3f) * kMargin);
    const Vec3 at = light.transform().position();
    LightVolume cube;
    const std::array<Vec3, 8> corners = boxCorners(at - reach, at + reach);
    cube.corners.assign(corners.begin(), corners.end());
    for (const auto& ends : kBoxEdges) {
        cube.edgeEnds.push_back(ends);
        cube.edges.push_back(corners[static_cast<size_t>(ends[1])] -
                             corners[static_cast<size_t>(ends[0])]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 n{0, 0, 0};
        n[axis] = 1;
        cube.facePlanes.push_back(Vec4(n, reach[axis] - at[axis]));
        cube.facePlanes.push_back(Vec4(-n, reach[axis] + at[axis]));
    }
    cube.ball = Vec4(at, reach.x);
    return cube;
}

std::optional<std::vector<Vec3>> ballInBoxCorners(Vec4 ball, const std::array<Vec3, 8>& box) {
    // The box's corners count in bits of its three sides (x 1, y 2, z 4).
    const std::array<Vec3, 3> sides{box[1] - box[0], box[2] - box[0], box[4] - box[0]};
    const Vec3 length{glm::length(sides[0]), glm::length(sides[1]), glm::length(sides[2])};
    if (glm::min(length.x, glm::min(length.y, length.z)) < 1e-6f) return std::nullopt;
    const glm::mat3 along(sides[0] / length.x, sides[1] / length.y, sides[2] / length.z);
    // Along sides that meet askew the ball's bounds would not separate.
    const glm::mat3 squareness = glm::transpose(along) * along - glm::mat3(1);
    for (int i = 0; i < 3; ++i) {
        if (glm::any(glm::greaterThan(glm::abs(squareness[i]), Vec3(1e-3f)))) return std::nullopt;
    }
    const Vec3 centre = glm::transpose(along) * (Vec3(ball) - box[0]);
    // How far the centre lies outside the box along each side.
    const Vec3 outside = glm::max(glm::max(-centre, centre - length), Vec3(0));
    const float radiusSquared = ball.w * ball.w;
    if (glm::dot(outside, outside) > radiusSquared) return std::vector<Vec3>{};
    // Along each side the ball reaches as far as the other two sides leave room for.
    const Vec3 others = Vec3(glm::dot(outside, outside)) - outside * outside;
    const Vec3 half = glm::sqrt(glm::max(Vec3(radiusSquared) - others, Vec3(0)));
    std::vector<Vec3> corners;
    for (const Vec3& local :
         boxCorners(glm::max(centre - half, Vec3(0)), glm::min(centre + half, length))) {
        corners.push_back(box[0] + along * local);
    }
    return corners;
}

bool lightVolumeMisses(const LightVolume& volume, const std::array<Vec3, 8>& box) {
    // Two convex shapes lie apart when they do along the way some face of either faces,
    // or across some edge of one and some edge of the other.
    const auto apartAlong = [&](Vec3 axis) {
        const Vec2 a = spanAlong(box, axis), b = spanAlong(volume.corners, axis);
        return a.y < b.x || b.y < a.x;
    };
    // The box's corners count in bits of its three sides (x 1, y 2, z 4).
    const std::array<Vec3, 3> sides{box[1] - box[0], box[2] - box[0], box[4] - box[0]};
    const auto acrossSide = [&](Vec3 edge) {
        return std::any_of(sides.begin(), sides.end(),
                           [&](Vec3 side) { return apartAlong(glm::cross(side, edge)); });
    };
    return apartAlong(glm::cross(sides[1], sides[2])) ||
           apartAlong(glm::cross(sides[2], sides[0])) ||
           apartAlong(glm::cross(sides[0], sides[1])) ||
           std::any_of(volume.facePlanes.begin(), volume.facePlanes.end(),
                       [&](const Vec4& face) { return apartAlong(Vec3(face)); }) ||
           std::any_of(volume.edges.begin(), volume.edges.end(), acrossSide);
}

}  // namespace velmora
