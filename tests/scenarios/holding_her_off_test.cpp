// What holds the hunter off in the real game scene: a closed door, which she smashes,
// and a shut wardrobe, which she searches in vain. Both are in the living room, where
// she starts her rounds.

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "game/monster/AIfollow.h"
#include "game/player/PlayerHealth.h"
#include "game/world/DoorHealth.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

class HoldingHerOff : public ::testing::Test {
  protected:
    void SetUp() override {
        t.loadScene("Scen");
        t.step();
    }
    AIfollow& hunter() { return t.get<AIfollow>("@Mom"); }
    Transform& mom() { return t.object("@Mom").transform(); }
    Transform& player() { return t.object("@Player").transform(); }
    // The body is a capsule centred 0.92 above the floor.
    void placePlayer(Vec3 onTheFloor, float facing) {
        player().setPosition(onTheFloor + Vec3{0, 0.92f, 0});
        player().setEulerAngles({0, facing, 0});
        t.engine().physics().syncTransforms();
        t.step();
    }
    void pursued() {
        placePlayer(Vec3{mom().position().x, -3.5f, mom().position().z} + mom().forward() * 5.0f,
                    mom().eulerAngles().y + 180);
        t.stepSeconds(0.5f);
        ASSERT_TRUE(hunter().seePlayer);
    }
    TestEngine t;
};

TEST_F(HoldingHerOff, SheSmashesTheClosedDoorBetweenThemAndComesThrough) {
    pursued();
    ASSERT_EQ(t.object("@Doors/LivingDoor/Leaf").tag(), "doorClosed");
    placePlayer({137, -3.5f, 74.5f}, 180);  // in the corridor, behind the living-room door

    const DoorHealth& door = t.get<DoorHealth>("@Doors/LivingDoor/Holder");
    for (float s = 0; s < 30 && !door.doorDead; s += 0.1f) t.stepSeconds(0.1f);
    ASSERT_TRUE(door.doorDead);
    t.stepSeconds(2.5f);
    EXPECT_FALSE(t.scene().findPath("@Doors/LivingDoor/Holder"));
    for (float s = 0; s < 10 && mom().position().z < 72; s += 0.1f) t.stepSeconds(0.1f);
    EXPECT_GT(mom().position().z, 72) << "through the doorway";
}

TEST_F(HoldingHerOff, SheSearchesTheShutWardrobeAndGivesUpWithoutFindingHim) {
    const std::string wardrobe = "@Wardrobes/LivingWardrobe";
    const Transform& doors = t.object(wardrobe).transform();
    const Vec3 floor{doors.position().x, -3.5f, doors.position().z};

    pursued();
    // Opened from in front, stepped into, shut from inside with its button.
    placePlayer(floor + doors.forward() * 1.9f, doors.eulerAngles().y + 180);
    t.tap(t.screenMiddle());
    t.stepSeconds(1.2f);
    const Vec3 inside = t.object(wardrobe + "/Inside").transform().position();
    placePlayer({inside.x, -3.5f, inside.z}, doors.eulerAngles().y + 180);
    ASSERT_TRUE(hunter().playerHiding);
    t.get<Button>(wardrobe + "/Screen/CloseButton").onClick().invoke();
    const float health = t.get<PlayerHealth>("@Player").health;

    bool searched = false;
    for (float s = 0; s < 20 && !(searched && !hunter().isFollowing); s += 0.1f) {
        t.stepSeconds(0.1f);
        searched = searched || hunter().monsterSearch;
    }
    EXPECT_TRUE(searched);
    EXPECT_FALSE(hunter().isFollowing) << "she gives up";
    EXPECT_EQ(t.get<PlayerHealth>("@Player").health, health);
}

}  // namespace
}  // namespace velmora::game
