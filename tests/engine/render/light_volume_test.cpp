// The shape of a spot's reach must hold every point the lamp lights, however the lamp is
// turned: an object it misses goes without the lamp. Points just inside the reach, at its
// edge and its far end, must lie inside the shape.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/render/drawable.h"
#include "platform/render/light_volumes.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// A box a hair's breadth across around a point.
std::array<Vec3, 8> speckAt(Vec3 p) {
    return boxCorners(p - Vec3(1e-4f), p + Vec3(1e-4f));
}

TEST(LightVolumes, HoldEverythingTheirSpotReaches) {
    testing::TestEngine engine;
    engine.load("objects: [{name: Lamp, components: [Light: {type: 2}]}]");
    Light& lamp = engine.object("@Lamp").get<Light>();
    Transform& t = lamp.transform();
    const struct {
        const char* what;
        float range, spotAngle;
        Vec3 position, angles;
    } cases[] = {
        {"a flashlight turned and tilted", 16, 56, {0, 1.5f, 0}, {20, 130, 0}},
        {"a narrow spot", 5, 10, {0, 0, 0}, {-80, 0, 0}},
    };
    for (const auto& c : cases) {
        lamp.range = c.range;
        lamp.spotAngle = c.spotAngle;
        t.setPosition(c.position);
        t.setEulerAngles(c.angles);
        const std::optional<LightVolume> volume = lightVolumeOf(lamp);
        ASSERT_TRUE(volume) << c.what;
        // Directions just inside the cone's edge (all round it) and along the axis, out
        // to just short of the range.
        const float edge = c.spotAngle / 2 * 0.999f;
        for (float around = 0; around < 360; around += 7.5f) {
            for (const float off : {0.0f, edge * 0.5f, edge}) {
                const float o = off * kDegToRad, a = around * kDegToRad;
                const Vec3 local{std::sin(o) * std::cos(a), std::sin(o) * std::sin(a), std::cos(o)};
                const Vec3 way = t.rotation() * local;
                for (const float along : {0.01f, 0.5f, 0.999f}) {
                    const Vec3 p = c.position + way * (c.range * along);
                    EXPECT_FALSE(lightVolumeMisses(*volume, speckAt(p)))
                        << c.what << ": " << off << " degrees off the axis, " << along
                        << " of the range, turned " << around;
                }
            }
        }
    }
    // Their range bounds these better than any pyramid.
    lamp.spotAngle = 150;
    EXPECT_FALSE(lightVolumeOf(lamp)) << "a spot too wide for a pyramid";
    for (const LightType other : {LightType::Point, LightType::Directional}) {
        lamp.type = other;
        EXPECT_FALSE(lightVolumeOf(lamp)) << "a lamp that is not a spot";
    }
}

// A box is left unlit by a spot only when it lies wholly outside the cone: a plank the
// beam passes through the middle of has every corner outside the cone, and is lit.
TEST(LightVolumes, MissOnlyABoxWhollyOutsideTheCone) {
    testing::TestEngine engine;
    engine.load(
        "objects: [{name: Lamp, components: [Light: {type: 2, range: 10, spotAngle: 40}]}]");
    const std::optional<LightVolume> cone = lightVolumeOf(engine.object("@Lamp").get<Light>());
    ASSERT_TRUE(cone);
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
        EXPECT_EQ(lightVolumeMisses(*cone, boxCorners(c.low, c.high)), c.missed) << c.what;
    }
}

}  // namespace
}  // namespace velmora
