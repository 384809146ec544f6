// The shape drawn for a lamp's reach must hold every point the lamp lights, however the
// lamp is turned: a point it leaves out would go dark. Points just inside the reach, at
// its edge and its far end, must lie inside the shape, and the sphere said to bound the
// shape must bound it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/light_volumes.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

struct Plane {
    Vec3 normal;  // outward
    float offset;
};

// The faces of a convex shape, placed in the world.
std::vector<Plane> facesOf(const Mesh& shape, const Mat4& model) {
    std::vector<Vec3> corners;
    Vec3 middle{0, 0, 0};
    for (const Vec3& p : shape.positions) {
        corners.push_back(Vec3(model * Vec4(p, 1)));
        middle += corners.back() / static_cast<float>(shape.positions.size());
    }
    std::vector<Plane> faces;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vec3 a = corners[shape.indices[i]], b = corners[shape.indices[i + 1]],
                   c = corners[shape.indices[i + 2]];
        Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        if (glm::dot(n, a - middle) < 0) n = -n;
        faces.push_back({n, glm::dot(n, a)});
    }
    return faces;
}

bool inside(const std::vector<Plane>& faces, Vec3 p) {
    for (const Plane& f : faces) {
        if (glm::dot(f.normal, p) > f.offset) return false;
    }
    return true;
}

TEST(LightVolumes, HoldEverythingTheirLampReaches) {
    testing::TestEngine engine;
    engine.load("objects: [{name: Lamp, components: [Light: {}]}]");
    Light& lamp = engine.object("@Lamp").get<Light>();
    Transform& t = lamp.transform();
    const struct {
        const char* what;
        LightType type;
        float range, spotAngle;
        Vec3 position, angles;
    } cases[] = {
        {"a room lamp", LightType::Point, 7, 30, {1, 2, 3}, {0, 0, 0}},
        {"a flashlight turned and tilted", LightType::Spot, 16, 56, {0, 1.5f, 0}, {20, 130, 0}},
        {"a narrow spot", LightType::Spot, 5, 10, {0, 0, 0}, {-80, 0, 0}},
        {"a spot too wide for a cone", LightType::Spot, 4, 150, {2, 0, 0}, {0, 45, 0}},
    };
    for (const auto& c : cases) {
        lamp.type = c.type;
        lamp.range = c.range;
        lamp.spotAngle = c.spotAngle;
        t.setPosition(c.position);
        t.setEulerAngles(c.angles);
        const std::optional<LightVolume> volume = lightVolumeOf(lamp);
        ASSERT_TRUE(volume) << c.what;
        const Mesh shape = volume->cone ? coneVolumeMesh() : sphereVolumeMesh();
        const std::vector<Plane> faces = facesOf(shape, volume->model);
        // Directions just inside the cone's edge (all round it) and along the axis, out
        // to just short of the range.
        const float edge = c.type == LightType::Spot ? c.spotAngle / 2 * 0.999f : 180;
        for (float around = 0; around < 360; around += 7.5f) {
            for (const float off : {0.0f, edge * 0.5f, edge}) {
                const float o = std::min(off, 179.9f) * kDegToRad, a = around * kDegToRad;
                const Vec3 local{std::sin(o) * std::cos(a), std::sin(o) * std::sin(a), std::cos(o)};
                const Vec3 way = t.rotation() * local;
                for (const float along : {0.01f, 0.5f, 0.999f}) {
                    const Vec3 p = c.position + way * (c.range * along);
                    EXPECT_TRUE(inside(faces, p))
                        << c.what << ": " << off << " degrees off the axis, " << along
                        << " of the range, turned " << around;
                }
            }
        }
        for (const Vec3& corner : shape.positions) {
            EXPECT_LE(distance(Vec3(volume->model * Vec4(corner, 1)), volume->centre),
                      volume->radius * 1.0001f)
                << c.what << ": a corner beyond the bounding sphere";
        }
    }
    lamp.type = LightType::Directional;
    EXPECT_FALSE(lightVolumeOf(lamp)) << "a directional lamp reaches everywhere";
}

// A box is left unlit by a spot only when it lies wholly outside the cone: a plank the
// beam passes through the middle of has every corner outside the cone, and is lit.
TEST(LightVolumes, MissOnlyABoxWhollyOutsideTheCone) {
    testing::TestEngine engine;
    engine.load(
        "objects: [{name: Lamp, components: [Light: {type: 2, range: 10, spotAngle: 40}]}]");
    const std::optional<LightVolume> cone = lightVolumeOf(engine.object("@Lamp").get<Light>());
    ASSERT_TRUE(cone && cone->cone);
    const auto box = [](Vec3 low, Vec3 high) {
        std::array<Vec3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            corners[static_cast<size_t>(i)] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y,
                                               i & 4 ? high.z : low.z};
        }
        return corners;
    };
    // Down +z, 20 degrees each way: at z = 5 the cone is 1.8 wide each side.
    const struct {
        const char* what;
        Vec3 low, high;
        bool missed;
    } cases[] = {
        {"a plank across the beam", {-6, -0.1f, 5}, {6, 0.1f, 5.2f}, false},
        {"a box on the axis", {-0.5f, -0.5f, 4}, {0.5f, 0.5f, 5}, false},
        {"a box around the lamp", {-1, -1, -1}, {1, 1, 1}, false},
        {"a wall beside the beam", {2.5f, -6, 2}, {2.7f, 6, 6}, true},
        {"a box behind the lamp", {-1, -1, -3}, {1, 1, -0.5f}, true},
        {"a box past the range", {-1, -1, 10.5f}, {1, 1, 12}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lightVolumeMisses(*cone, box(c.low, c.high)), c.missed) << c.what;
    }
}

}  // namespace
}  // namespace velmora
