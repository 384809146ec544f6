#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"
#include "engine/physics.h"
#include "game/player/EpicCitadelControl.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// A body on walkable ground (layer 8) with its camera at eye height looking along +z, and
// a wall far ahead that is not ground.
// The headless screen is 1280 x 720, so the stick's corner runs from (25.6, 14.4) to
// (281.6, 158.4).
std::string groundYaml(bool inverse = false) {
    return R"(
objects:
  - name: Ground
    layer: 8
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [200, 1, 200]}]
  - name: Wall
    position: [0, 2, 20]
    components: [BoxCollider: {size: [40, 4, 0.2]}]
  - name: Body
    position: [0, 1.1, 0]
    components:
      - CharacterController: {height: 1.8, radius: 0.35}
      - EpicCitadelControl: {kInverse: )" +
           std::string(inverse ? "true" : "false") + R"(}
    children:
      - name: Main Camera
        tag: MainCamera
        position: [0, 0.6, 0]
        components: [Camera: {}]
)";
}

constexpr Vec2 kInCorner{100, 80};
constexpr Vec2 kScreenCentre{640, 360};
// Below the centre of the screen: the ground some way ahead.
constexpr Vec2 kOnGround{640, 150};

class TwoFinger : public ::testing::Test {
  protected:
    explicit TwoFinger(bool inverse = false) {
        e.load(groundYaml(inverse));
        e.step();
    }
    EpicCitadelControl& control() { return e.get<EpicCitadelControl>("@Body"); }
    Input& input() { return e.engine().input(); }
    Transform& body() { return e.object("@Body").transform(); }
    Transform& eye() { return e.object("@Body/Main Camera").transform(); }
    void tap(int finger, Vec2 at) {
        input().pointerDown(finger, at);
        e.step();
        input().pointerUp(finger, at);
        e.step();
    }
    Vec3 walkedOver(float seconds) {
        const Vec3 from = body().position();
        e.stepSeconds(seconds);
        const Vec3 moved = body().position() - from;
        return {moved.x, 0, moved.z};
    }

    TestEngine e;
};

TEST_F(TwoFinger, TheCornerTakesTheStickFingerAndAnyOtherTheSecondFinger) {
    input().pointerDown(3, kScreenCentre);
    e.step();
    EXPECT_EQ(control().rightFingerId, 3);
    EXPECT_EQ(control().leftFingerId, EpicCitadelControl::kNoFinger);
    input().pointerDown(5, kInCorner);
    input().pointerDown(7, {900, 400});  // a third finger
    e.step();
    EXPECT_EQ(control().leftFingerId, 5);
    EXPECT_EQ(control().rightFingerId, 3);
    input().pointerUp(5, kInCorner);
    input().pointerUp(3, kScreenCentre);
    e.step();
    EXPECT_EQ(control().leftFingerId, EpicCitadelControl::kNoFinger);
    EXPECT_EQ(control().rightFingerId, EpicCitadelControl::kNoFinger);

    // With the stick switched off the corner is ground like any other.
    control().kJoystikEnabled = false;
    input().pointerDown(2, kInCorner);
    e.step();
    EXPECT_EQ(control().rightFingerId, 2);
}

TEST_F(TwoFinger, DeflectingTheStickFiftyPixelsIsNoFasterThanTen) {
    input().pointerDown(0, kInCorner);
    e.stepSeconds(0.5f);  // settle on the ground
    input().pointerMove(0, kInCorner + Vec2{0, 10});
    e.step();
    const Vec3 atTen = walkedOver(1);
    input().pointerMove(0, kInCorner + Vec2{0, 50});
    e.step();
    const Vec3 atFifty = walkedOver(1);
    EXPECT_NEAR(atTen.z, 5, 0.2f);  // 10 pixels at 0.5 a pixel, forward
    EXPECT_NEAR(glm::length(atFifty), glm::length(atTen), 0.1f);
    EXPECT_NEAR(atFifty.x, 0, 0.05f);
}

TEST_F(TwoFinger, ATapWalksToTheGroundAndATapOnAnythingElseLeavesTheWalkAlone) {
    e.stepSeconds(0.5f);
    tap(1, kOnGround);
    ASSERT_TRUE(control().isMovingToTarget);
    const Vec3 target = control().targetPoint;
    EXPECT_GT(target.z, 1);
    EXPECT_NEAR(target.y, 0, 1e-3f);

    tap(1, kScreenCentre);  // level with the eye: the wall, and never the ground
    EXPECT_TRUE(control().isMovingToTarget);
    EXPECT_EQ(control().targetPoint, target);

    e.stepSeconds(3);
    EXPECT_FALSE(control().isMovingToTarget);
    EXPECT_NEAR(body().position().z, target.z, 0.1f);
    EXPECT_NEAR(body().position().x, target.x, 0.1f);
}

TEST_F(TwoFinger, TheStickCancelsAWalkForGood) {
    e.stepSeconds(0.5f);
    tap(1, kOnGround);
    ASSERT_TRUE(control().isMovingToTarget);
    input().pointerDown(0, kInCorner);
    e.step();
    input().pointerUp(0, kInCorner);
    e.step();
    EXPECT_FALSE(control().isMovingToTarget);
    EXPECT_NEAR(glm::length(walkedOver(0.5f)), 0, 0.01f);
}

// A hundred pixels from the centre of the 60-degree view sweeps atan(100/360 tan 30°).
constexpr float kHundredPixelSweep = 9.1f;

struct DragCase {
    bool inverse;
    Vec2 drag;
    float bodyYaw;      // degrees, 0..360
    float cameraPitch;  // degrees, positive looks down
};

class TwoFingerDrag : public TwoFinger, public ::testing::WithParamInterface<DragCase> {
  protected:
    TwoFingerDrag() : TwoFinger(GetParam().inverse) {}
};

TEST_P(TwoFingerDrag, TurnsTheBodyAndTiltsTheCameraAgainstTheDrag) {
    const DragCase& c = GetParam();
    input().pointerDown(4, kScreenCentre);
    e.step();
    input().pointerMove(4, kScreenCentre + c.drag * 0.5f);
    e.step();
    input().pointerMove(4, kScreenCentre + c.drag);
    e.step();
    EXPECT_TRUE(control().isRotating);
    EXPECT_NEAR(wrapDegrees(body().eulerAngles().y + 180) - 180, c.bodyYaw, 0.3f);
    EXPECT_NEAR(wrapDegrees(eye().localEulerAngles().x + 180) - 180, c.cameraPitch, 0.3f);
    // Lifting a finger that turned is not a tap.
    input().pointerUp(4, kScreenCentre + c.drag);
    e.step();
    EXPECT_FALSE(control().isMovingToTarget);
}

INSTANTIATE_TEST_SUITE_P(Drags, TwoFingerDrag,
                         ::testing::Values(DragCase{false, {100, 0}, -kHundredPixelSweep, 0},
                                           DragCase{true, {100, 0}, kHundredPixelSweep, 0},
                                           DragCase{false, {0, 100}, 0, kHundredPixelSweep},
                                           DragCase{true, {0, 100}, 0, -kHundredPixelSweep}));

}  // namespace
}  // namespace velmora::game
