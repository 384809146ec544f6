// Which drawables a spot can light: a sphere reaches into the cone when any part of it
// does, though its centre lies outside (a long wall beside the beam), and not when all
// of it lies outside or behind the lamp.
#include <gtest/gtest.h>

#include "platform/render/drawable.h"

namespace velmora {
namespace {

TEST(SpotCone, ReachesASphereWhenAnyPartOfItIsInside) {
    // A cone down +z of half-angle 30 degrees from the origin.
    const float cos30 = std::cos(30 * kDegToRad);
    const struct {
        const char* what;
        Vec3 centre;
        float radius;
        bool reaches;
    } cases[] = {
        {"on the axis", {0, 0, 10}, 0.1f, true},
        {"inside, off the axis", {4, 0, 10}, 0.1f, true},
        // 10 along, 7 aside: 35 degrees off the axis, 1.4 wide there (about 6.5 degrees).
        {"centre outside, edge inside", {7, 0, 10}, 1.4f, true},
        {"wholly outside", {7, 0, 10}, 0.4f, false},
        {"behind the lamp", {0, 0, -10}, 5, false},
        {"around the lamp", {0, 0, -1}, 2, true},
        {"a wall beside the beam reaching into it", {20, 0, 10}, 19, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coneReaches({0, 0, 0}, {0, 0, 1}, cos30, c.centre, c.radius), c.reaches)
            << c.what;
    }
}

}  // namespace
}  // namespace velmora
