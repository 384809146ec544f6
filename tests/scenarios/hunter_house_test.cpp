// The hunter in the real game scene: the house must let her reach every waypoint, and a
// player put in her sight is noticed, pursued and struck.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/navigation.h"
#include "engine/physics.h"
#include "game/game.h"
#include "game/monster/AIfollow.h"
#include "game/monster/RobotEyes.h"
#include "game/player/PlayerHealth.h"
#include "game/setup/BetweenScenesValues.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// Each test gets a freshly loaded house of its own, so where one test leaves the hunter or the
// player cannot leak into the next.
class HunterInTheHouse : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.loadScene("Scen");
        // The waypoint test asks for paths without stepping a single frame, so the navigation data
        // must be ready before its body begins.
        engine.engine().navigation().rebuild(engine.scene());
    }
    AIfollow& hunter() { return engine.get<AIfollow>("@Mom"); }
    Transform& mom() { return engine.object("@Mom").transform(); }
    GameObject& player() { return *engine.scene().find("Player"); }
    // Setting the transform moves the scene object; the sync then carries the new place over to
    // physics, so that the next step's queries do not work with the old one.
    void placePlayer(Vec3 position) {
        player().transform().setPosition(position);
        engine.engine().physics().syncTransforms();
    }
    TestEngine engine;
};

TEST_F(HunterInTheHouse, EveryWaypointCanBeWalkedToFromHerStart) {
    const Vec3 start = engine.object("@MomStartPos").transform().position();
    // Waypoints count from 1, so the objects looked up are Nav1, Nav2 and so on up to and
    // including kWaypointCount.
    for (int n = 1; n <= AIfollow::kWaypointCount; ++n) {
        const std::string name = "Nav" + std::to_string(n);
        const Vec3 waypoint = engine.object("@" + name).transform().position();
        const auto path = engine.engine().navigation().findPath(start, waypoint);
        // This has to stop the test, because path.back() below is undefined on an empty path.
        ASSERT_FALSE(path.empty()) << name;
        // A path that exists may still end short of its goal, so its last point must lie within
        // half a unit of the waypoint.
        EXPECT_LT(distance(path.back(), waypoint), 0.5f) << name;
    }
}

TEST_F(HunterInTheHouse, SheWalksHerRoundsThroughTheHouse) {
    // Her eyes closed: a player seen would end her rounds in a pursuit.
    for (const char* eye : {"@Mom/RobotEye", "@Mom/RobotEyeBack"}) {
        engine.get<RobotEyes>(eye).robotIsDead = true;
    }
    std::set<std::string> reached;
    float lowest = 0;
    // 1500 frames of a tenth of a second make 150 seconds of game time.
    for (int frame = 0; frame < 10 * 150; ++frame) {
        engine.step(1, 1.0f / 10);
        lowest = std::min(lowest, mom().position().y);
        // Coming within 2 units counts as a visit. The target is tested before it is dereferenced,
        // and the set counts a waypoint visited twice once.
        if (hunter().distanceWaypoint < 2 && !hunter().seePlayer && hunter().target) {
            reached.insert(hunter().target->gameObject().name());
        }
    }
    EXPECT_GE(reached.size(), 3u);
    EXPECT_GT(lowest, -8);  // never below the cellar floor
}

TEST_F(HunterInTheHouse, APlayerInHerSightIsPursuedAndStruck) {
    engine.step();
    // The player's body is a capsule centred on his origin, 0.92 above the floor.
    placePlayer(mom().position() + mom().forward() * 5.0f + Vec3{0, 0.92f, 0});
    const float healthBefore = player().get<PlayerHealth>().health;
    // Sight is checked after 0.2 seconds, pursuit and damage after 3.2 in all, which leaves her
    // time to cross the five units.
    engine.stepSeconds(0.2f);
    EXPECT_TRUE(hunter().seePlayer);
    engine.stepSeconds(3);
    EXPECT_TRUE(hunter().isFollowing);
    EXPECT_LT(player().get<PlayerHealth>().health, healthBefore);
}

TEST_F(HunterInTheHouse, TwentySecondsLeaveNoTraceOfABrokenWireToHerOrTheStartUp) {
    engine.stepSeconds(20, 1.0f / 30);
    for (const Log::Line& line : engine.log().lines()) {
        EXPECT_EQ(line.text.find("@Mom"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("@GameController"), std::string::npos) << line.text;
    }
}

// The difficulty flags are static and outlive the engine, so they are cleared after each test,
// even one that a failed ASSERT cut short.
class ChosenDifficulty : public ::testing::Test {
  protected:
    void TearDown() override {
        BetweenScenesValues::difficultyEasy = false;
        BetweenScenesValues::difficultyMedium = false;
        BetweenScenesValues::difficultyHard = false;
    }
};

TEST_F(ChosenDifficulty, HardReachesTheMonsterThePlayerAndThePotions) {
    // The choice is made before any engine exists; it reaches the scene through the static flags,
    // so it must come before the load.
    ASSERT_TRUE(chooseDifficulty("hard"));
    TestEngine engine;
    engine.loadScene("Scen");
    engine.step();
    EXPECT_FLOAT_EQ(engine.get<AIfollow>("@Mom").followSpeed, 3.2f);
    const PlayerHealth& health = engine.scene().find("Player")->get<PlayerHealth>();
    EXPECT_FLOAT_EQ(health.differentHealtNumbers, 40);
    EXPECT_FLOAT_EQ(health.HealthDownSpeed, 20);
    EXPECT_FALSE(engine.scene().findWithTag("potion"));  // every potion is put away
}

}  // namespace
}  // namespace velmora::game
