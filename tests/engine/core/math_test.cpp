/*
 * Checks the turning and stepping helpers in degrees, with +z forward, +x right and +y up.
 * Rotations are mostly compared through the axes they carry, using expectNear, because different
 * angle triples, or a quaternion and its negative, can stand for the same turn. The tests are
 * independent and share no state.
 */
#include "engine/math.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math, EulerTurnsTheForwardAxisAsTheGameReadsIt) {
    struct Case {
        Vec3 degrees;
        Vec3 forward;
    };
    // For {45, 90, 0}, pitch first takes +z to (0, -0.707, 0.707) and yaw then swings that to
    // (0.707, -0.707, 0). Yaw first would put forward on the X axis, where pitch could not move
    // it.
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}},  // positive yaw turns right
        {{0, -90, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},                       // positive pitch looks down
        {{0, 0, 90}, {0, 0, 1}},                        // roll leaves forward alone
        {{45, 90, 0}, {0.70710678f, -0.70710678f, 0}},  // X is applied before Y
    };
    for (const Case& c : cases) expectNear(euler(c.degrees) * axis::forward, c.forward);
}

TEST(Math, RollIsAppliedBeforePitchAndYaw) {
    // Z first: the roll turns the right axis to up, then pitch and yaw carry it.
    expectNear(euler({0, 0, 90}) * axis::right, {0, 1, 0});
    // Yaw first would take right to (0, 0, -1), which a roll about Z cannot move.
    expectNear(euler({0, 90, 90}) * axis::right, {0, 1, 0});
    expectNear(euler({30, 0, 90}) * axis::right, euler({30, 0, 0}) * axis::up);
}

TEST(Math, EulerAnglesRoundTripIntoZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {350, 5, 270}, {0, 359.5f, 0}, {80, 200, 10}};
    for (Vec3 degrees : cases) {
        const Vec3 back = eulerAngles(euler(degrees));
        // Two carried axes fix the whole rotation, so the angles may come back as another triple.
        expectNear(euler(back) * axis::forward, euler(degrees) * axis::forward);
        expectNear(euler(back) * axis::up, euler(degrees) * axis::up);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Here the triple itself must come back, wrapped: -10 becomes 350 and -90 becomes 270.
    expectNear(eulerAngles(euler({-10, -90, 0})), {350, 270, 0}, 1e-3f);
    expectNear(eulerAngles(euler({350, 5, 270})), {350, 5, 270}, 1e-3f);
}

TEST(Math, EulerAnglesLookingStraightDownKeepTheHeading) {
    const Quat q = euler({90, 30, 0});
    // At pitch 90, yaw and roll turn about the same line, so only their combination is fixed. Up,
    // now level, shows the heading; back.y alone is not checked.
    const Vec3 back = eulerAngles(q);
    EXPECT_NEAR(back.x, 90, 1e-2f);
    expectNear(euler(back) * axis::up, q * axis::up, 1e-3f);
}

TEST(Math, LookRotationFacesTheDirectionWithUpKept) {
    const Quat q = lookRotation({1, 0, 1});
    expectNear(q * axis::forward, glm::normalize(Vec3{1, 0, 1}));
    expectNear(q * axis::up, {0, 1, 0});
    expectNear(eulerAngles(q), {0, 45, 0}, 1e-3f);
    // Straight up and a zero direction do not produce NaNs.
    const Quat up = lookRotation({0, 1, 0});
    expectNear(up * axis::forward, {0, 1, 0});
    const Quat none = lookRotation({0, 0, 0});
    EXPECT_FLOAT_EQ(none.w, 1.0f);
}

TEST(Math, RotateTowardsStepsByAtMostTheGivenAngleAndNeverOvershoots) {
    const Quat from = euler({0, 0, 0});
    const Quat to = euler({0, 90, 0});
    EXPECT_NEAR(angle(from, rotateTowards(from, to, 30)), 30, 1e-2f);
    EXPECT_NEAR(angle(to, rotateTowards(from, to, 500)), 0, 1e-2f);
    EXPECT_NEAR(angle(from, slerp(from, to, 0.5f)), 45, 1e-2f);
    EXPECT_NEAR(angle(from, slerp(from, to, 2.0f)), 90, 1e-2f);  // t is clamped
}

TEST(Math, FromToRotationCarriesOneDirectionOntoTheOther) {
    const struct {
        Vec3 from, to;
    } cases[] = {{{0, 1, 0}, {1, 0, 0}},
                 {{0, 0, 1}, {1, 0, 1}},
                 {{0, 1, 0}, {0, 1, 0}},
                 {{0, 1, 0}, {0, -1, 0}},
                 {{1, 0, 0}, {-2, 0, 0}}};
    // Opposite directions have a zero cross product and so no single axis; any perpendicular one
    // will do, so only the landing point is checked.
    for (const auto& c : cases) {
        expectNear(fromToRotation(c.from, c.to) * glm::normalize(c.from), glm::normalize(c.to));
    }
    // The shortest turn: a pure yaw stays a pure yaw.
    expectNear(eulerAngles(fromToRotation({0, 0, 1}, {1, 0, 1})), {0, 45, 0}, 1e-3f);
}

TEST(Math, WrapDegreesAndMoveTowards) {
    EXPECT_FLOAT_EQ(wrapDegrees(-90), 270);
    EXPECT_FLOAT_EQ(wrapDegrees(720), 0);
    // In float, -1e-9 + 360 rounds to 360 itself, which lies outside the range.
    EXPECT_LT(wrapDegrees(-1e-9f), 360.0f);
    EXPECT_FLOAT_EQ(moveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(moveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    expectNear(moveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 10}, 4), {0, 0, 4});
}

}  // namespace
}  // namespace velmora
