/*
 * Steps a small physics world and checks where bodies end up. The Rigidbodies tests put one body
 * in an otherwise empty scene and let the simulation move it, while the Controller tests load a
 * room and move the player by calling move or simpleMove after an engine step. Expected positions
 * follow from the sizes of the shapes and the time stepped, within a tolerance. Tests that add a
 * ramp or a step build an engine of their own.
 */
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

TEST(Rigidbodies, GravityVelocityAndKinematicBodies) {
    struct Case {
        const char* what;
        bool kinematic;
        bool gravity;
        Vec3 velocity;
        Vec3 expectedMove;  // after one second
        float tolerance;
    };
    // Free fall from rest covers half of 9.81, about 4.9 units, in the one second that 50 steps of
    // 0.02 make. Summing it in steps gives a slightly different distance, which the tolerance of
    // 0.2 takes in.
    const Case cases[] = {
        {"a dynamic body falls", false, true, {0, 0, 0}, {0, -4.9f, 0}, 0.2f},
        {"a kinematic body ignores gravity", true, true, {0, 0, 0}, {0, 0, 0}, 0},
        {"without gravity a body keeps its velocity", false, false, {1, 0, 2}, {1, 0, 2}, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine engine;
        GameObject& object = engine.scene().createObject("Body");
        object.transform().setPosition({0, 10, 0});
        object.add<BoxCollider>();
        Rigidbody& body = object.add<Rigidbody>();
        body.isKinematic = c.kinematic;
        body.useGravity = c.gravity;
        body.setVelocity(c.velocity);
        engine.step(50, 0.02f);
        const Vec3 moved = object.transform().position() - Vec3{0, 10, 0};
        // The extra 1e-6 leaves room for rounding where the tolerance is 0.
        EXPECT_LE(glm::length(moved - c.expectedMove), c.tolerance + 1e-6f);
        if (!c.kinematic && !c.gravity) {
            EXPECT_NEAR(body.velocity().z, 2, 1e-3f);
        }
    }
}

TEST(Rigidbodies, FrozenRotationStaysPutAndGameCodeCanTeleport) {
    TestEngine engine;
    GameObject& object = engine.scene().createObject("Spinner");
    object.add<SphereCollider>();
    Rigidbody& body = object.add<Rigidbody>();
    body.useGravity = false;
    body.freezeRotation = true;
    body.setAngularVelocity({0, 3, 0});
    engine.step(20);
    EXPECT_NEAR(angle(object.transform().rotation(), Quat{1, 0, 0, 0}), 0, 1e-3f);

    object.transform().setPosition({7, 0, 0});
    // The step has to carry the new place over to the body instead of writing the body's old one
    // back to the transform.
    engine.step();
    EXPECT_NEAR(object.transform().position().x, 7, 1e-4f);
}

// A floor with a wall running along z at x = 2, at 45 degrees to the walk.
constexpr const char* kRoom = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [40, 1, 40]}]
  - name: Wall
    position: [2.5, 1, 0]
    components: [BoxCollider: {size: [1, 2, 40]}]
  - name: Player
    position: [0, 0.5, 0]
    components: [CharacterController: {center: [0, 1, 0], radius: 0.5}]
)";

class Controller : public ::testing::Test {
  protected:
    void SetUp() override { engine.load(kRoom); }
    CharacterController& player() { return engine.get<CharacterController>("@Player"); }
    Vec3 position() { return player().transform().position(); }
    TestEngine engine;
};

TEST_F(Controller, FallsOntoTheFloorAndReportsGround) {
    EXPECT_FALSE(player().isGrounded());
    for (int i = 0; i < 60; ++i) {
        engine.step();
        // The velocity given is zero, so the fall from 0.5 above the floor comes from simpleMove
        // itself.
        player().simpleMove({0, 0, 0});
    }
    EXPECT_TRUE(player().isGrounded());
    EXPECT_NEAR(position().y, player().skinWidth, 0.01f);
    EXPECT_EQ(player().collisionFlags(), collision_flags::kBelow);
    // Moving sideways without gravity does not touch the floor.
    EXPECT_EQ(player().move({0, 0, 0.1f}), collision_flags::kNone);
    // Grounding reflects the last move alone, so one that touches nothing below clears it.
    EXPECT_FALSE(player().isGrounded());
}

TEST_F(Controller, SlidesAlongAWallMetAtAnAngle) {
    engine.step();
    player().transform().setPosition({0, 0.1f, 0});
    int flags = 0;
    for (int i = 0; i < 60; ++i) {
        engine.step();
        // Each move returns only its own contacts, so they are gathered over the walk. The 60
        // moves ask for 3 units along x and 3 along z.
        flags |= player().move(Vec3{1, 0, 1} * 0.05f);
    }
    EXPECT_TRUE(flags & collision_flags::kSides);
    // The wall's face is at x 2; the centre stops short of it by the radius and the skin width.
    EXPECT_NEAR(position().x, 2 - 0.5f - player().skinWidth, 0.02f);
    // Three units of motion along z, less the part spent reaching the wall at 45 degrees.
    EXPECT_GT(position().z, 2.9f);
}

TEST_F(Controller, GravityInTheSameMoveDoesNotDragAWalkerBackDownARamp) {
    // A walker moves once a frame by walking speed plus a full frame of gravity; on a
    // walkable ramp the downward part must end on the ground, not slide him back.
    TestEngine engine;
    engine.load(kRoom);
    GameObject& ramp = engine.scene().createObject("Ramp");
    // At a pitch of 24 degrees and half a length of 6, the middle plane of the box begins at z
    // 10.48 - 6 cos 24, about 5, and y 2.44 - 6 sin 24, about 0, so the ramp rises from floor
    // level.
    ramp.transform().setPosition({-5, 2.44f, 10.48f});
    ramp.transform().setEulerAngles({-24, 0, 0});
    ramp.add<BoxCollider>().setSize({4, 0.2f, 12});
    auto& player = engine.get<CharacterController>("@Player");
    player.transform().setPosition({-5, 0.1f, 0});
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 240; ++i) {
        engine.step(1, dt);
        // Each frame asks for 4 / 60, about 0.07, forward and about 0.16 down, so the downward
        // part is the larger one.
        player.move(dt * (Vec3{0, 0, 4} + engine.engine().physics().gravity()));
    }
    EXPECT_GT(player.transform().position().z, 9)
        << "stopped at z " << player.transform().position().z;
    EXPECT_GT(player.transform().position().y, 2);
}

TEST_F(Controller, ClimbsLowStepsAndStopsAtHighOnesAndSteepSlopes) {
    struct Case {
        const char* what;
        Vec3 size;
        Vec3 position;  // each starts at z 5
        float pitch;
        bool passes;
    };
    const Case cases[] = {
        {"a step below the step offset", {4, 0.2f, 4}, {-5, 0.1f, 7}, 0, true},
        {"a step above it", {4, 0.6f, 4}, {-5, 0.3f, 7}, 0, false},
        {"a gentle ramp", {4, 0.2f, 12}, {-5, 1.55f, 10.8f}, -15, true},
        {"a ramp steeper than the slope limit", {4, 0.2f, 12}, {-5, 5.2f, 8}, -60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case keeps the earlier obstacles out of the way.
        TestEngine engine;
        engine.load(kRoom);
        GameObject& obstacle = engine.scene().createObject("Obstacle");
        obstacle.transform().setPosition(c.position);
        obstacle.transform().setEulerAngles({c.pitch, 0, 0});
        obstacle.add<BoxCollider>().setSize(c.size);
        auto& player = engine.get<CharacterController>("@Player");
        player.transform().setPosition({-5, 0.1f, 0});
        // On free ground, 300 frames at 2 units a second cover about 10 units. The obstacle starts
        // at z 5, so being past z 7 means the player got at least 2 units onto it.
        for (int i = 0; i < 300; ++i) {
            engine.step();
            player.simpleMove({0, 0, 2});
        }
        EXPECT_EQ(player.transform().position().z > 7, c.passes)
            << "stopped at z " << player.transform().position().z;
    }
}

}  // namespace
}  // namespace velmora
