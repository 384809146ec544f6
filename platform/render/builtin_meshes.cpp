#include <cmath>
#include <functional>
#include <map>

#include "engine/mesh.h"

namespace velmora {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 16;     // pole to pole

// Collects vertices and triangles; every triangle is wound so that it faces the way
// its vertex normals point, which the renderer's face culling relies on.
class MeshBuilder {
  public:
    explicit MeshBuilder(std::string name) { mesh_->name = std::move(name); }

    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv) {
        mesh_->positions.push_back(position);
        mesh_->normals.push_back(normal);
        mesh_->uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh_->positions.size() - 1);
    }

    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh_->positions;
        const auto& n = mesh_->normals;
        const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        // The rings meeting at a pole leave triangles without area.
        if (glm::dot(face, face) < 1e-14f) return;
        if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
    }

    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A flat rectangle centred at `centre`, spanning `across` and `upward` (full sizes).
    void face(Vec3 centre, Vec3 across, Vec3 upward) {
        const Vec3 normal = glm::normalize(glm::cross(upward, across));
        const auto corner = [&](float s, float t) {
            return vertex(centre + across * (s - 0.5f) + upward * (t - 0.5f), normal, {s, t});
        };
        quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }

    // Rings of vertices around the y axis, joined into a closed surface of revolution.
    // Each ring gives its height, radius, normal tilt (the angle from +y) and v.
    struct Ring {
        float y, radius, polarAngle, v;
    };
    void revolve(const std::vector<Ring>& rings) {
        const std::uint32_t first = static_cast<std::uint32_t>(mesh_->positions.size());
        for (const Ring& ring : rings) {
            for (int s = 0; s <= kSegments; ++s) {
                const float u = static_cast<float>(s) / kSegments;
                const float phi = u * 2 * kPi;
                const Vec3 around{std::cos(phi), 0, std::sin(phi)};
                const Vec3 normal =
                    around * std::sin(ring.polarAngle) + Vec3{0, std::cos(ring.polarAngle), 0};
                vertex(around * ring.radius + Vec3{0, ring.y, 0}, normal, {u, ring.v});
            }
        }
        const std::uint32_t perRing = kSegments + 1;
        for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
            for (std::uint32_t s = 0; s < kSegments; ++s) {
                const std::uint32_t a = first + r * perRing + s;
                quad(a, a + 1, a + 1 + perRing, a + perRing);
            }
        }
    }

    // A flat disc closing a cylinder at height y.
    void disc(float y, float radius, Vec3 normal) {
        const std::uint32_t centre = vertex({0, y, 0}, normal, {0.5f, 0.5f});
        const std::uint32_t first = static_cast<std::uint32_t>(mesh_->positions.size());
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = static_cast<float>(s) / kSegments * 2 * kPi;
            const Vec2 unit{std::cos(phi), std::sin(phi)};
            vertex({unit.x * radius, y, unit.y * radius}, normal, unit * 0.5f + 0.5f);
        }
        for (std::uint32_t s = 0; s < kSegments; ++s) triangle(centre, first + s, first + s + 1);
    }

    std::shared_ptr<Mesh> take() { return std::move(mesh_); }

  private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

// Rings of a sphere of `radius` from `fromAngle` to `toAngle` (angles from +y), centred
// at `centreY`; v runs linearly with height over `heightOfWhole`.
std::vector<MeshBuilder::Ring> sphereRings(float radius, float centreY, float fromAngle,
                                           float toAngle, int count, float heightOfWhole) {
    std::vector<MeshBuilder::Ring> rings;
    for (int i = 0; i <= count; ++i) {
        const float angle = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / count;
        const float y = centreY + radius * std::cos(angle);
        rings.push_back({y, radius * std::sin(angle), angle, 0.5f + y / heightOfWhole});
    }
    return rings;
}

std::shared_ptr<Mesh> box() {
    MeshBuilder b("box");
    const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    b.face(z * 0.5f, -x, y);   // +z
    b.face(-z * 0.5f, x, y);   // -z
    b.face(x * 0.5f, z, y);    // +x
    b.face(-x * 0.5f, -z, y);  // -x
    b.face(y * 0.5f, x, z);    // +y
    b.face(-y * 0.5f, x, -z);  // -y
    return b.take();
}

std::shared_ptr<Mesh> plane() {
    MeshBuilder b("plane");
    b.face({0, 0, 0}, {10, 0, 0}, {0, 0, 10});
    return b.take();
}

std::shared_ptr<Mesh> quad() {
    MeshBuilder b("quad");
    b.face({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    return b.take();
}

std::shared_ptr<Mesh> sphere() {
    MeshBuilder b("sphere");
    b.revolve(sphereRings(0.5f, 0, 0, kPi, kRings, 1));
    return b.take();
}

std::shared_ptr<Mesh> capsule() {
    MeshBuilder b("capsule");
    auto rings = sphereRings(0.5f, 0.5f, 0, kPi / 2, kRings / 2, 2);
    const auto lower = sphereRings(0.5f, -0.5f, kPi / 2, kPi, kRings / 2, 2);
    rings.insert(rings.end(), lower.begin(), lower.end());
    b.revolve(rings);
    return b.take();
}

std::shared_ptr<Mesh> cylinder() {
    MeshBuilder b("cylinder");
    b.revolve({{1, 0.5f, kPi / 2, 1}, {-1, 0.5f, kPi / 2, 0}});
    b.disc(1, 0.5f, {0, 1, 0});
    b.disc(-1, 0.5f, {0, -1, 0});
    return b.take();
}

}  // namespace

std::shared_ptr<Mesh> makeBuiltinMesh(std::string_view name) {
    static const std::map<std::string_view, std::shared_ptr<Mesh> (*)()> kMakers = {
        {"box", box},       {"plane", plane},     {"quad", quad},
        {"sphere", sphere}, {"capsule", capsule}, {"cylinder", cylinder},
    };
    const auto found = kMakers.find(name);
    return found == kMakers.end() ? nullptr : found->second();
}

}  // namespace velmora
