#include "platform/render/light_volumes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "platform/render/depth_pass.h"
#include "platform/render/drawable.h"

namespace velmora {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kConeSides = 16;
// A spot wider than this is given the sphere: its cone would be a flat, wide pyramid.
constexpr float kWidestCone = 60 * kDegToRad;
// Room for rounding, so a surface at the very edge of a lamp's reach is inside its shape.
constexpr float kMargin = 1.01f;

using Triangle = std::array<std::uint32_t, 3>;

// An icosahedron with each face cut in four, its corners on the unit sphere.
Mesh unitIcosphere() {
    const float g = (1 + std::sqrt(5.0f)) / 2;
    Mesh m;
    m.positions = {{-1, g, 0},  {1, g, 0},  {-1, -g, 0}, {1, -g, 0}, {0, -1, g},  {0, 1, g},
                   {0, -1, -g}, {0, 1, -g}, {g, 0, -1},  {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
    const std::vector<Triangle> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        const auto key = std::minmax(a, b);
        const auto [at, fresh] =
            middles.try_emplace(key, static_cast<std::uint32_t>(m.positions.size()));
        if (fresh) m.positions.push_back((m.positions[a] + m.positions[b]) * 0.5f);
        return at->second;
    };
    for (const Triangle& f : faces) {
        const std::uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]),
                            ca = middle(f[2], f[0]);
        m.indices.insert(m.indices.end(), {f[0], ab, ca, ab, f[1], bc, ca, bc, f[2], ab, bc, ca});
    }
    for (Vec3& p : m.positions) p = glm::normalize(p);
    return m;
}

// How far the nearest face of a shape around the origin lies from it.
float nearestFace(const Mesh& m) {
    float nearest = 1e30f;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                   c = m.positions[m.indices[i + 2]];
        nearest =
            std::min(nearest, std::abs(glm::dot(glm::normalize(glm::cross(b - a, c - a)), a)));
    }
    return nearest;
}

// How far the corners of the unit sphere's shape lie from its centre.
float sphereCorner() {
    static const float corner = 1 / nearestFace(unitIcosphere());
    return corner;
}

// The ways the faces of a shape placed by `model` face, one way or the other.
std::vector<Vec3> faceNormals(const std::vector<Vec3>& corners, const Mesh& shape) {
    std::vector<Vec3> normals;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vec3 a = corners[shape.indices[i]];
        normals.push_back(
            glm::cross(corners[shape.indices[i + 1]] - a, corners[shape.indices[i + 2]] - a));
    }
    return normals;
}

// Each edge of a closed shape once, as the way it runs.
std::vector<Vec3> edgesOf(const std::vector<Vec3>& corners, const Mesh& shape) {
    std::vector<Vec3> edges;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const std::uint32_t from = shape.indices[i + k], to = shape.indices[i + (k + 1) % 3];
            if (from < to) edges.push_back(corners[to] - corners[from]);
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

}  // namespace

Mesh sphereVolumeMesh() {
    Mesh m = unitIcosphere();
    for (Vec3& p : m.positions) p *= sphereCorner();
    return m;
}

Mesh coneVolumeMesh() {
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

std::optional<LightVolume> lightVolumeOf(const Light& light) {
    if (light.type == LightType::Directional) return std::nullopt;
    const Transform& t = light.transform();
    const float reach = std::max(light.range, 1e-3f) * kMargin;
    const Mat4 at = glm::translate(Mat4(1), t.position());
    const float halfAngle = std::acos(coneCosines(light).x);
    if (light.type == LightType::Point || halfAngle > kWidestCone) {
        return LightVolume{
            false, glm::scale(at, Vec3(reach)), t.position(), reach * sphereCorner(), {}, {}, {}};
    }
    const float across = reach * std::tan(halfAngle);
    const float ringCorner = across / std::cos(kPi / kConeSides);
    LightVolume cone{true,
                     glm::scale(at * glm::mat4_cast(t.rotation()), {across, across, reach}),
                     t.position(),
                     std::sqrt(reach * reach + ringCorner * ringCorner),
                     {},
                     {},
                     {}};
    const Mesh shape = coneVolumeMesh();
    for (const Vec3& p : shape.positions) cone.corners.push_back(Vec3(cone.model * Vec4(p, 1)));
    cone.faceNormals = faceNormals(cone.corners, shape);
    cone.edges = edgesOf(cone.corners, shape);
    return cone;
}

bool lightVolumeMisses(const LightVolume& volume, const std::array<Vec3, 8>& box) {
    if (volume.corners.empty()) return false;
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
           std::any_of(volume.faceNormals.begin(), volume.faceNormals.end(), apartAlong) ||
           std::any_of(volume.edges.begin(), volume.edges.end(), acrossSide);
}

LightVolumes::LightVolumes()
    : program_(depthShaders()),
      model_(program_.uniform("model")),
      viewProjection_(program_.uniform("viewProjection")),
      sphere_(sphereVolumeMesh()),
      cone_(coneVolumeMesh()) {}

void LightVolumes::mark(const Mat4& viewProjection, const std::vector<Marked>& volumes,
                        RenderStats& stats) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    // Each face of a shape lying behind the surface flips the bit: behind a surface inside
    // a closed shape lie an odd number of its faces, behind one outside an even number
    // (none when the shape lies behind it). Only faces behind the surface count, so it
    // holds with the eye inside the shape or the near plane cutting it; the caller keeps
    // shapes that the far plane would cut out.
    glStencilOp(GL_KEEP, GL_INVERT, GL_KEEP);
    glDisable(GL_CULL_FACE);
    program_.use();
    program_.set(viewProjection_, viewProjection);
    for (const Marked& m : volumes) {
        glStencilMask(1u << m.bit);
        program_.set(model_, m.volume->model);
        (m.volume->cone ? cone_ : sphere_).draw(stats);
    }
    glStencilMask(0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_CULL_FACE);
}

}  // namespace velmora
