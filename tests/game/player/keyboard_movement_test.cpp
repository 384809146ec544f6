/*
 * Drives the keyboard-controlled bodies with simulated keys and checks their steps, speed, jump
 * and bounds. Most tests load kWalker, whose floor is tagged as wood for the footstep script, and
 * hold keys down over many frames, since axes and timers only advance when the engine steps. The
 * clamp test needs no input and uses a bare object.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "game/player/FootStepScript2.h"
#include "game/player/PlayerClampToWorld.h"
#include "game/player/PlayerRunAndFootsteps.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// A keyboard-driven body on a wooden floor.
constexpr const char* kWalker = R"(
objects:
  - name: Floor
    tag: golv
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [40, 1, 40]}]
  - name: Walker
    position: [0, 1, 0]
    components:
      - CharacterController: {}
      - AudioSource: {playOnAwake: false}
      - PlayerController: {}
      - FootStepScript2: {FootStepWood: player_step_concrete1, FootStepGrass: player_step_concrete2}
)";

TEST(FootStepScript2, OneSoundPerContactAndNoneUntilTheTimerHasRunOut) {
    TestEngine t;
    t.load(kWalker);
    t.step(10);
    AudioSource& source = t.get<AudioSource>("@Walker");
    FootStepScript2& steps = t.get<FootStepScript2>("@Walker");
    EXPECT_TRUE(source.oneShots().empty()) << "no sound while the axes are 0";

    // Walking on wood touches the floor every frame; a step sounds every 0.8 s.
    t.engine().input().keyDown('w');
    int sounds = 0;
    float before = steps.AudioTimer;
    for (int frame = 0; frame < 120; ++frame) {
        t.step();
        // AudioTimer counts down between steps and is refilled when a sound starts, so a rise from
        // one frame to the next marks one sound.
        if (steps.AudioTimer > before) ++sounds;
        before = steps.AudioTimer;
        // At most one shot may be playing at a time, even though the floor is touched in each
        // frame.
        EXPECT_LE(source.oneShots().size(), 1u);
    }
    EXPECT_EQ(sounds, 3);
    EXPECT_TRUE(steps.WoodfootGrounded);
    EXPECT_FALSE(steps.IslandfootGrounded || steps.ConcretefootGrounded);
}

// Counting down alone would leave about 0.48 after one frame, so a timer of exactly 0 shows that
// Space reset it.
TEST(FootStepScript2, SpacePausesTheSourceAndFreesTheTimer) {
    TestEngine t;
    t.load(kWalker);
    t.step();
    FootStepScript2& steps = t.get<FootStepScript2>("@Walker");
    steps.AudioTimer = 0.5f;
    t.engine().input().keyDown(keycode::kSpace);
    t.step();
    EXPECT_EQ(steps.AudioTimer, 0);
}

// Each sound list holds a single clip, so the clip name on the source tells which list was used,
// however a clip is picked from it.
TEST(PlayerRunAndFootsteps, ShiftRunsWithTheRunSoundsAndLetGoWalks) {
    TestEngine t;
    t.load(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [40, 1, 40]}]
  - name: Runner
    position: [0, 1, 0]
    components:
      - CharacterController: {}
      - AudioSource: {playOnAwake: false}
      - PlayerController: {}
      - PlayerRunAndFootsteps: {walkSounds: [player_step_concrete1], runSounds: [player_step_concrete2]}
)");
    t.step(10);
    Input& input = t.engine().input();
    AudioSource& source = t.get<AudioSource>("@Runner");
    PlayerRunAndFootsteps& steps = t.get<PlayerRunAndFootsteps>("@Runner");
    input.keyDown('w');
    input.keyDown(keycode::kLeftShift);
    t.stepSeconds(0.3f);
    EXPECT_TRUE(steps.isRunning);
    EXPECT_EQ(source.clip.name(), "player_step_concrete2");
    input.keyUp(keycode::kLeftShift);
    // Half a second covers both the easing of the axis and the change to the other clip.
    t.stepSeconds(0.5f);
    EXPECT_TRUE(steps.isWalking);
    EXPECT_EQ(source.clip.name(), "player_step_concrete1");
    input.keyUp('w');
    t.stepSeconds(0.5f);
    EXPECT_FALSE(steps.isWalking || steps.isRunning);
    EXPECT_FALSE(source.isPlaying());
}

// At a yaw of 90 degrees forward points along +x, so a second of walking must add 6 to x and
// nearly nothing to z. The distance is measured from the second second on, when the axis has
// reached its full value.
TEST(PlayerController, WalksAtItsSpeedAlongItsYawAndJumps) {
    TestEngine t;
    t.load(kWalker);
    t.object("@Walker").transform().setEulerAngles({0, 90, 0});
    t.step(10);
    Input& input = t.engine().input();
    input.keyDown('w');
    t.stepSeconds(1);  // the axis eases in over a third of a second
    const Vec3 from = t.object("@Walker").transform().position();
    t.stepSeconds(1);
    const Vec3 moved = t.object("@Walker").transform().position() - from;
    EXPECT_NEAR(moved.x, 6, 0.1f);
    EXPECT_NEAR(moved.z, 0, 0.01f);
    input.keyUp('w');
    input.keyDown(keycode::kSpace);
    t.stepSeconds(0.2f);
    // The body stood at a height of about 1, so passing 2 within 0.2 s can only come from the
    // jump.
    EXPECT_GT(t.object("@Walker").transform().position().y, 2);
}

// The allowed range is 10 to 502 on both axes: x goes from -5 up to 10 and z from 600 down to 502.
// The height of 3 is left as it was.
TEST(PlayerClampToWorld, KeepsXAndZInsideTheBufferedSquare) {
    TestEngine t;
    t.load("objects: [{name: P, position: [-5, 3, 600], components: [PlayerClampToWorld: {}]}]");
    t.step();
    const Vec3 p = t.object("@P").transform().position();
    EXPECT_EQ(p, Vec3(10, 3, 502));
}

}  // namespace
}  // namespace velmora::game
