// The ghost girl in the real game scene: she creeps up on a player who looks away,
// drains him while he looks at her, and vanishes once he turns his back again.

#include <gtest/gtest.h>

#include "engine/physics.h"
#include "game/monster/NPCMovement.h"
#include "game/player/HeartBeat.h"
#include "game/player/PlayerHealth.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

class StalkerInTheHouse : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.loadScene("Scen");
        engine.step();
    }
    NPCMovement& ghost() { return engine.get<NPCMovement>("@Velmora"); }
    Transform& her() { return engine.object("@Velmora").transform(); }
    GameObject& player() { return *engine.scene().find("Player"); }
    float apart() { return distance(her().position(), player().transform().position()); }
    void place(Transform& who, Vec3 at, float yaw) {
        who.setPosition(at);
        who.setEulerAngles({0, yaw, 0});
        engine.engine().physics().syncTransforms();
    }
    TestEngine engine;
};

TEST_F(StalkerInTheHouse, SheStalksAPlayerWhoLooksAwayAndDrainsHimWhileHeLooksAtHer) {
    // The bedroom, upstairs and far from the mother: he faces south, she stands 11 units
    // north of him on the floor, out of his sight.
    place(player().transform(), {119, 0.92f, 64}, 180);
    place(her(), {119, 0.7f, 75}, 180);
    const float startApart = apart();
    engine.stepSeconds(2);
    EXPECT_FALSE(ghost().isVisible);
    EXPECT_LT(apart(), startApart - 1) << "she closes in while unseen";

    PlayerHealth& health = player().get<PlayerHealth>();
    const float healthBefore = health.health;
    player().transform().setEulerAngles({0, 0, 0});
    engine.stepSeconds(1.5f);
    EXPECT_TRUE(ghost().isVisible);
    EXPECT_EQ(ghost().myState, NPC::Idle);
    EXPECT_TRUE(ghost().hasPlayedSeenSound);
    EXPECT_LT(health.health, healthBefore);
    EXPECT_NEAR(engine.get<HeartBeat>("@Player/Heartbeat").pitch, 1.3f, 1e-4f)
        << "one sighting quickens the heart once";
    EXPECT_TRUE(engine.object("@Velmora/Body").activeInHierarchy());

    player().transform().setEulerAngles({0, 180, 0});
    engine.step();
    const Vec3 escaped = her().position();
    EXPECT_NEAR(escaped.y, ghost().teleportPositionY, 0.1f) << "on the ground floor";
    EXPECT_GE(escaped.x, ghost().teleportPositionXmin);
    EXPECT_LE(escaped.x, ghost().teleportPositionXmax);
    EXPECT_GE(escaped.z, ghost().teleportPositionZmin);
    EXPECT_LE(escaped.z, ghost().teleportPositionZmax);
}

}  // namespace
}  // namespace velmora::game
