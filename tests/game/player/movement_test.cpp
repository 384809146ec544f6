/*
 * Steers a player with simulated touches and checks what the stick does to his motion, to the head
 * bob and to the pitch of his footsteps. The fixture loads a fresh scene and lets the body settle
 * on the floor; the tests then hold or release the stick, step frames and read the transform, the
 * animation and the audio source. A touch only takes effect once a frame has been stepped, so
 * measurements have to come after a step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/player/player_rig.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

class Movement : public ::testing::Test {
  protected:
    void SetUp() override { load(1); }

    void load(float bodyY) {
        t.load("objects:" + test::playerYaml(bodyY) + test::interfaceYaml());
        t.step(10);  // lands on the floor
    }
    Transform& body() { return t.object("@Player").transform(); }
    Animation& bob() { return t.get<Animation>("@Player/Head"); }
    AudioSource& steps() { return t.get<AudioSource>("@Player/Head"); }

    // Horizontal velocity over one second with the stick held.
    Vec3 walkFor(Vec2 stickPixels) {
        test::holdStick(t, stickPixels);
        // The drag from holdStick reaches the controller in this frame. Reading the start position
        // earlier would include a frame without motion and make the measured velocity too low.
        t.step();
        const Vec3 from = body().position();
        t.stepSeconds(1);
        Vec3 moved = body().position() - from;
        moved.y = 0;
        return moved;
    }

    TestEngine t;
};

struct Band {
    const char* name;
    Vec2 stickPixels;  // the stick is 200 pixels wide: 200 up is full forward
    Vec3 velocity;
    bool bobs;
    float bobSpeed;  // kUnchanged: left as it was
    float footstepPitch;
};
// Differs from the speeds and pitches the table expects (1, 0.7 and 0.6), so finding it again
// after a walk shows that the field was not written.
constexpr float kUnchanged = 0.123f;

TEST_F(Movement, SpeedBandsSetMotionBobAndFootstepPitch) {
    // Half a stick on both axes is expected to give a total speed of 1: 0.7071 on x and on z,
    // whose squares add up to 0.5 + 0.5.
    const float diagonal = std::sqrt(0.5f);
    const Band bands[] = {
        {"full forward", {0, 200}, {0, 0, 4}, true, 1, 1},
        {"barely forward", {0, 20}, {0, 0, 0.4f}, true, 0.6f, kUnchanged},
        {"half forward", {0, 100}, {0, 0, 2}, true, 0.7f, 0.7f},
        {"slightly back, at the forward factor", {0, -40}, {0, 0, -0.8f}, true, 0.6f, kUnchanged},
        {"exactly -0.3 falls in no band", {0, -60}, {0, 0, -1}, true, kUnchanged, kUnchanged},
        {"full backward", {0, -200}, {0, 0, -1}, true, 0.6f, 0.6f},
        {"full sideways", {200, 0}, {1, 0, 0}, true, 0.6f, kUnchanged},
        {"diagonal counts as rest",
         {100, 100},
         {diagonal, 0, diagonal},
         false,
         kUnchanged,
         kUnchanged},
    };
    for (const Band& band : bands) {
        SCOPED_TRACE(band.name);
        // Lifts the finger of the previous row, so that holdStick starts with a new press. The
        // marker values go in after the release has been handled, just before the walk that may
        // replace them.
        t.engine().input().pointerUp(0, test::kStickCentre);
        t.step();
        bob()["HeadBobAnimation"].speed = kUnchanged;
        steps().setPitch(kUnchanged);
        const Vec3 v = walkFor(band.stickPixels);
        EXPECT_NEAR(v.x, band.velocity.x, 0.03f);
        EXPECT_NEAR(v.z, band.velocity.z, 0.03f);
        EXPECT_EQ(bob().isPlaying("HeadBobAnimation"), band.bobs);
        EXPECT_FLOAT_EQ(bob()["HeadBobAnimation"].speed, band.bobSpeed);
        EXPECT_FLOAT_EQ(steps().pitch(), band.footstepPitch);
    }
}

TEST_F(Movement, WalksAlongTheBodysYaw) {
    body().setEulerAngles({0, 90, 0});
    const Vec3 v = walkFor({0, 200});
    EXPECT_NEAR(v.x, 4, 0.03f);
    EXPECT_NEAR(v.z, 0, 0.03f);
}

TEST_F(Movement, KeepsTheBodyUpright) {
    body().setEulerAngles({20, 45, 10});
    t.step();
    const Vec3 e = body().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 45, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

// The fall is a constant speed and not an acceleration: gravity.y is taken as units per second,
// and three frames in a row must show the same value. Forward speed drops from 4 to 1.
TEST_F(Movement, AirborneMovesAQuarterAndFallsAtTheGravitySpeed) {
    body().setPosition({0, 40, 0});
    test::holdStick(t, {0, 200});
    t.step(2);
    const float dt = 1.0f / 60.0f;
    const Vec3 gravity = t.engine().physics().gravity();
    for (int frame = 0; frame < 3; ++frame) {
        const Vec3 before = body().position();
        t.step();
        const Vec3 perSecond = (body().position() - before) / dt;
        EXPECT_NEAR(perSecond.z, 1, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(perSecond.y, gravity.y, 1e-3f) << "frame " << frame;
    }
}

TEST_F(Movement, ReleasingTheStickStopsThePlayerInTheSameFrame) {
    walkFor({0, 200});
    // The finger is lifted far from the stick, so the release must count wherever it happens.
    t.engine().input().pointerUp(0, {900, 900});
    const Vec3 before = body().position();
    t.step();
    EXPECT_EQ(t.get<NewJoystickScript>("@Canvas/Stick").inputDir(), Vec2(0, 0));
    EXPECT_NEAR(glm::distance(body().position(), before), 0, 1e-4f);
    EXPECT_FALSE(bob().isPlaying("HeadBobAnimation"));
}

TEST_F(Movement, ADeadPlayerDoesNotMove) {
    t.get<PlayerHealth>("@Player").playerIsDead = true;
    EXPECT_NEAR(glm::length(walkFor({0, 200})), 0, 1e-4f);
}

TEST_F(Movement, ASpawnPointPlacesTheBodyAtStart) {
    // Needs an engine of its own, because the fixture's scene has no PlayerSpawn. The player is
    // written at x 0, z 0 and must stand at 3, -2 after one frame.
    TestEngine spawned;
    spawned.load("objects:\n  - name: PlayerSpawn\n    position: [3, 1, -2]" + test::playerYaml() +
                 test::interfaceYaml());
    spawned.step();
    const Vec3 p = spawned.object("@Player").transform().position();
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.z, -2, 1e-4f);
}

TEST_F(Movement, TheHeadBobsFirstLowPointSoundsAStepUnlessStepsAreOff) {
    test::holdStick(t, {0, 200});
    t.stepSeconds(0.2f);
    EXPECT_TRUE(steps().oneShots().empty());
    t.stepSeconds(0.1f);
    ASSERT_EQ(steps().oneShots().size(), 1u);

    Footsteps& footsteps = t.get<Footsteps>("@Player/Head");
    footsteps.walkConcrete = false;
    // Called directly instead of waiting for the next low point of the bob, so the unchanged count
    // is down to the switch alone.
    footsteps.step();
    EXPECT_EQ(steps().oneShots().size(), 1u);
}

}  // namespace
}  // namespace velmora::game
