/*
 * Feeds simulated fingers to the look pad, the movement stick, the swipe scripts and the orbit
 * camera, and checks the angles, directions and log lines that result. The Look fixture loads the
 * shared player and interface, and Stick extends it with access to the joystick and its knob. A
 * pointer change takes effect only when the engine steps, so each press, move and release is
 * followed by a frame. The remaining tests build their own small scenes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs.h"
#include "engine/ui.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/PitchStop.h"
#include "game/player/SwipeDetector.h"
#include "tests/game/player/player_rig.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

class Look : public ::testing::Test {
  protected:
    void SetUp() override {
        t.load("objects:" + test::playerYaml() + test::interfaceYaml());
        t.step(2);
    }
    CameraFollowExample& look() { return t.get<CameraFollowExample>("@Player/Head/Main Camera"); }
    Transform& body() { return t.object("@Player").transform(); }
    Transform& head() { return t.object("@Player/Head/Main Camera").transform(); }

    // Drags on the look pad by `perFrame` pixels each frame for `seconds`.
    void drag(Vec2 perFrame, float seconds, float dt = 1.0f / 60.0f) {
        Input& input = t.engine().input();
        Vec2 at = test::kPadPoint;
        // Finger 1 is used for the pad, while the stick tests use finger 0. The press gets its own
        // frame so that the first move is measured from a known point.
        input.pointerDown(1, at);
        t.step(1, dt);
        // The small margin keeps rounding in the summed frame times from adding a move: half a
        // second at 30 frames a second must give 15 moves, not 16.
        for (float passed = 0; passed < seconds - 1e-6f; passed += dt) {
            at += perFrame;
            input.pointerMove(1, at);
            t.step(1, dt);
        }
        input.pointerUp(1, at);
        t.step(1, dt);
    }

    TestEngine t;
};

TEST_F(Look, YawFollowsTheDragSpeedWhateverTheFrameRate) {
    // 1500 pixels a second on the pad is 0.6 of the axis: 0.6 x 5 x 150 = 450 degrees a
    // second, so half a second turns the body 225 degrees.
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        // The yaw is set back for each rate, so 225 is the turn of that one drag.
        body().setEulerAngles({0, 0, 0});
        drag({1500 / fps, 0}, 0.5f, 1 / fps);
        EXPECT_NEAR(body().eulerAngles().y, 225, 0.5f);
    }
}

// Angles are read back between 0 and 360, so a rotationx of 80 appears on the head as -80, which
// is 280. The second drag lasts twice as long because it has to cross 160 degrees, from 80 to -80.
TEST_F(Look, PitchStopsAtEightyEitherWayAndTheHeadShowsItNegated) {
    drag({0, 50}, 2);
    EXPECT_FLOAT_EQ(look().rotationx, 80);
    EXPECT_NEAR(head().localEulerAngles().x, 280, 1e-3f);
    drag({0, -50}, 4);
    EXPECT_FLOAT_EQ(look().rotationx, -80);
    EXPECT_NEAR(head().localEulerAngles().x, 80, 1e-3f);
}

TEST_F(Look, WithoutPlayerActiveOnlyYawMoves) {
    // Taking away the stick object is what makes the player count as inactive here; pitch then
    // stays at 0 while the body still turns.
    t.object("@Canvas/Stick").setActive(false);
    drag({20, 20}, 0.5f);
    EXPECT_FLOAT_EQ(look().rotationx, 0);
    EXPECT_GT(body().eulerAngles().y, 10);
}

// The sensitivity holder overwrites both speeds while the game runs, so values set on the camera
// do not last. Yaw is checked after one frame and pitch after two, and a slider value of 0 has to
// stop both.
TEST_F(Look, TheHolderReplacesStartUpSpeedsAndZeroStopsLooking) {
    look().YawSpeed = 999;
    look().PitchSpeed = 999;
    t.step();
    EXPECT_FLOAT_EQ(look().YawSpeed, 150);
    t.step();
    EXPECT_FLOAT_EQ(look().PitchSpeed, 75);

    t.get<saveSensitivityData>("@Senses").sliderValue = 0;
    t.step();
    drag({30, 30}, 0.5f);
    EXPECT_FLOAT_EQ(look().rotationx, 0);
    EXPECT_NEAR(body().eulerAngles().y, 0, 1e-3f);
}

// The preference is stored as an integer and the fraction is cut off, so 187.9 becomes 187 and is
// not rounded up to 188.
TEST_F(Look, SaveDataStoresTheSensitivityWithoutItsFraction) {
    saveSensitivityData& holder = t.get<saveSensitivityData>("@Senses");
    holder.sliderValue = 187.9f;
    holder.SaveData();
    EXPECT_EQ(t.engine().prefs().getInt("SensSlideData"), 187);
}

// Works on the same scene as Look. The knob is read as an offset from its anchor, so (0, 0) means
// centred.
class Stick : public Look {
  protected:
    NewJoystickScript& stick() { return t.get<NewJoystickScript>("@Canvas/Stick"); }
    Vec2 knob() { return t.get<UiRect>("@Canvas/Stick/Knob").anchoredPosition; }
};

TEST_F(Stick, ADragFarOutsideGivesLengthOneAndTheKnobStopsAtSizeOverOffset) {
    Input& input = t.engine().input();
    input.pointerDown(0, test::kStickCentre);
    t.step();
    // A drag of (900, 1200) is 1500 long, so its direction is (0.6, 0.8) once the length is held
    // to 1.
    input.pointerMove(0, test::kStickCentre + Vec2{900, 1200});
    t.step();
    EXPECT_NEAR(glm::length(stick().inputDir()), 1, 1e-6f);
    EXPECT_NEAR(stick().inputDir().x, 0.6f, 1e-6f);
    EXPECT_NEAR(stick().inputDir().y, 0.8f, 1e-6f);
    EXPECT_NEAR(knob().x, 60, 1e-4f);  // 200 / offset 2 x 0.6
    EXPECT_NEAR(knob().y, 80, 1e-4f);

    // The finger is lifted at an unrelated point, yet both direction and knob must return to zero.
    input.pointerUp(0, {1000, 600});
    t.step();
    EXPECT_EQ(stick().inputDir(), Vec2(0, 0));
    EXPECT_EQ(knob(), Vec2(0, 0));
}

// Distance is measured against the stick's size of 200: 100 / 200 gives 0.5, and even 2 pixels
// count, as -2 / 200 = -0.01. The press alone already sets the direction, without any move.
TEST_F(Stick, ARimTouchGivesHalfAndThereIsNoDeadZone) {
    Input& input = t.engine().input();
    input.pointerDown(0, test::kStickCentre + Vec2{100, 0});
    t.step();
    EXPECT_FLOAT_EQ(stick().inputDir().x, 0.5f);
    input.pointerMove(0, test::kStickCentre + Vec2{0, -2});
    t.step();
    EXPECT_FLOAT_EQ(stick().inputDir().y, -0.01f);
}

// The direction does not depend on the offset, so 60 / 200 = 0.3 still comes out. Only the knob's
// travel is divided by it, which is why the knob has to stay put.
TEST_F(Stick, AZeroOffsetIsReportedOnceAndLeavesTheKnobCentred) {
    stick().offset = 0;
    Input& input = t.engine().input();
    input.pointerDown(0, test::kStickCentre + Vec2{50, 0});
    t.step();
    input.pointerMove(0, test::kStickCentre + Vec2{60, 0});
    t.step();
    EXPECT_FLOAT_EQ(stick().inputDir().x, 0.3f);
    EXPECT_EQ(knob(), Vec2(0, 0));
    EXPECT_TRUE(t.log().contains("@Canvas/Stick: the stick's offset is 0"));
}

// A pitch of 300 means 60 degrees up and is brought back to 320, or 40 up; 45 down becomes 30.
// Values inside the range, such as 10 and 330, pass unchanged, and the head keeps the body's yaw
// of 70.
TEST(PitchStop, HoldsTheHeadBetweenFortyUpAndThirtyDown) {
    TestEngine t;
    t.load(R"(
objects:
  - name: Body
    rotation: [0, 70, 0]
    components: [PitchStop: {player: "@Body", playerHead: "@Body/Head"}]
    children: [{name: Head}]
)");
    Transform& head = t.object("@Body/Head").transform();
    struct Case {
        float pitch, expected;
    };
    for (Case c : {Case{10, 10}, Case{45, 30}, Case{300, 320}, Case{330, 330}}) {
        head.setLocalEulerAngles({c.pitch, 0, 0});
        t.step();
        EXPECT_NEAR(head.eulerAngles().x, c.expected, 1e-3f) << c.pitch;
    }
    EXPECT_NEAR(head.eulerAngles().y, 70, 1e-3f);
}

// The first swipe rises 20 pixels and drifts 5, so it counts as Up. The second drifts 100
// sideways, 30 beyond a comfort zone of 70, and is refused although it rises further.
TEST(SwipeDetector, LogsAnUpSwipeAndNotOneThatStrayed) {
    TestEngine t;
    t.load("objects: [{name: S, components: [SwipeDetector: {}]}]");
    Input& input = t.engine().input();
    input.pointerDown(0, {500, 300});
    t.step();
    input.pointerMove(0, {505, 320});
    t.step();
    input.pointerUp(0, {505, 320});
    t.step();
    EXPECT_TRUE(t.log().contains("Found a swipe!  Direction: Up"));
    EXPECT_EQ(t.get<SwipeDetector>("@S").lastSwipe, SwipeDirection::Up);

    // Without clearing, the line from the first swipe would make the last check fail.
    t.log().clear();
    input.pointerDown(0, {500, 300});
    t.step();
    input.pointerMove(0, {600, 340});
    t.step();
    input.pointerUp(0, {600, 340});
    t.step();
    EXPECT_TRUE(t.log().contains(
        "Not a swipe. Swipe strayed 100px which is 30px outside the comfort zone."));
    EXPECT_FALSE(t.log().contains("Found a swipe!"));
}

TEST(MainCamera, ASwipeOnTheRightHalfTurnsTheTargetAndOrbitsBehindIt) {
    TestEngine t;
    t.load(R"(
objects:
  - name: Target
    position: [0, 1, 0]
  - name: Orbit
    position: [0, 1, -3]
    components: [MainCamera: {target: "@Target", distance: 3}]
)");
    t.step();
    Input& input = t.engine().input();
    input.pointerDown(0, {300, 300});
    t.step();
    input.pointerMove(0, {340, 300});
    t.step();
    EXPECT_EQ(t.object("@Target").transform().eulerAngles(), Vec3(0, 0, 0)) << "left half";
    input.pointerUp(0, {340, 300});
    t.step();

    input.pointerDown(0, {900, 300});
    t.step();
    for (int frame = 1; frame <= 30; ++frame) {
        input.pointerMove(0, {900.0f + 4 * frame, 300});
        t.step();
    }
    const Transform& target = t.object("@Target").transform();
    const Transform& orbit = t.object("@Orbit").transform();
    EXPECT_GT(target.eulerAngles().y, 5);
    EXPECT_LT(target.eulerAngles().y, 180);
    EXPECT_EQ(orbit.rotation(), target.rotation());
    // The camera takes over the target's rotation, but its position stays 3 behind the target as
    // it first faced.
    EXPECT_NEAR(glm::distance(orbit.position(), Vec3(0, 1, -3)), 0, 1e-4f)
        << "the orbit keeps the first rotation's offset";
}

// The ids are logged in the order the fingers came down, not sorted.
TEST(TestFingerTouches, LogsTheIdsOfOneToThreeFingers) {
    TestEngine t;
    t.load("objects: [{name: T, components: [TestFingerTouches: {}]}]");
    Input& input = t.engine().input();
    input.pointerDown(3, {10, 10});
    input.pointerDown(1, {20, 20});
    t.step();
    EXPECT_TRUE(t.log().contains(" 3 1"));
    t.log().clear();
    // The first two fingers are still held, so these make four, and above three nothing may be
    // logged.
    for (int finger : {4, 5}) input.pointerDown(finger, {30, 30});
    t.step();
    EXPECT_TRUE(t.log().lines().empty());
}

}  // namespace
}  // namespace velmora::game
