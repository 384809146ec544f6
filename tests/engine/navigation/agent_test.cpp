#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/navigation.h"
#include "engine/physics.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// A 20 x 20 floor split by a wall from x -6 to 6 at z 0; the agent starts south of it.
constexpr const char* kYard = R"(
objects:
  - name: Settings
    components: [NavMeshSettings: {agentRadius: 0.4}]
  - name: Floor
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [20, 1, 20]}]
  - name: Wall
    position: [0, 1, 0]
    components: [BoxCollider: {size: [12, 2, 0.5]}]
  - name: Walker
    position: [0, 0, -5]
    components: [NavMeshAgent: {speed: 3, stoppingDistance: 0.5}]
)";

class Agents : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.load(kYard);
        engine.engine().navigation().rebuild(engine.scene());
    }
    NavMeshAgent& agent() { return engine.get<NavMeshAgent>("@Walker"); }
    Vec3 position() { return agent().transform().position(); }
    TestEngine engine;
};

TEST_F(Agents, WalkAroundAWallAndHaltAtTheStoppingDistance) {
    const Vec3 goal{0, 0, 5};
    ASSERT_TRUE(agent().setDestination(goal));
    EXPECT_GT(agent().remainingDistance(), 12);  // the way round, not the 10 straight through
    float widest = 0;
    bool facedTheWay = true;
    for (int frame = 0; frame < 600; ++frame) {
        engine.step();
        widest = std::max(widest, std::abs(position().x));
        const Vec3 v = agent().velocity();
        if (glm::length(v) > 2.5f) {
            facedTheWay &= glm::dot(agent().transform().forward(), glm::normalize(v)) > 0.7f;
        }
        ASSERT_LE(glm::length(v), agent().speed + 1e-3f);
    }
    EXPECT_GT(widest, 6.2f);
    EXPECT_TRUE(facedTheWay);
    EXPECT_NEAR(distance(position(), goal), 0.5f, 0.05f);
    EXPECT_EQ(agent().velocity(), Vec3(0));
    EXPECT_NEAR(agent().remainingDistance(), 0.5f, 0.05f);
}

TEST_F(Agents, ADestinationOffTheMeshLeadsToTheNearestReachablePoint) {
    agent().stoppingDistance = 0;
    ASSERT_TRUE(agent().setDestination({0, 0, -40}));
    engine.stepSeconds(8);
    // The floor ends at z -10; the walkable edge lies an agent radius (rounded up to
    // whole cells of the build) inside it.
    EXPECT_NEAR(position().z, -9.55f, 0.2f);
    EXPECT_NEAR(position().x, 0, 0.15f);
    EXPECT_EQ(agent().velocity(), Vec3(0));
}

TEST_F(Agents, StoppedAgentsStandAndResumeTheirWay) {
    agent().stoppingDistance = 0;
    ASSERT_TRUE(agent().setDestination({-8, 0, -5}));
    engine.stepSeconds(0.5f);
    agent().stop();
    engine.stepSeconds(1);  // time to brake
    const Vec3 halted = position();
    engine.stepSeconds(1);
    EXPECT_EQ(position(), halted);
    agent().resume();
    engine.stepSeconds(4);
    EXPECT_NEAR(position().x, -8, 0.05f);
}

// Walking east along the open south side, the agent's way is changed in each way there
// is; from the very next frame it heads and measures the new way, not the one it had.
TEST_F(Agents, AChangedWayIsFollowedFromTheNextFrame) {
    struct Change {
        const char* how;
        std::function<void(NavMeshAgent&)> make;
        Vec3 goal;  // where the agent heads afterwards, in a straight line
    };
    const Vec3 east{8, 0, -5}, west{-8, 0, -5};
    const Change changes[] = {
        {"a new destination", [&](NavMeshAgent& a) { a.setDestination(west); }, west},
        {"warped",
         [](NavMeshAgent& a) {
             a.warp({-4, 0, -8});
         },
         east},
        {"moved by game code",
         [](NavMeshAgent& a) {
             a.transform().setPosition({-4, 0, -8});
         },
         east},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.how);
        agent().warp({0, 0, -5});
        ASSERT_TRUE(agent().setDestination(east));
        engine.stepSeconds(0.5f);
        c.make(agent());
        engine.step();
        const Vec3 ahead = c.goal - position();
        EXPECT_NEAR(agent().remainingDistance(), glm::length(ahead), 0.1f);
        EXPECT_GT(glm::dot(glm::normalize(agent().velocity()), glm::normalize(ahead)), 0.9f);
    }
    agent().resetPath();
    engine.step();
    EXPECT_EQ(agent().remainingDistance(), 0);
}

TEST(NoWalkableSurface, AgentsStandStillAfterOneLogLine) {
    TestEngine engine;
    engine.load(R"(
objects:
  - name: Walker
    position: [1, 2, 3]
    components: [NavMeshAgent: {}]
)");
    engine.engine().navigation().rebuild(engine.scene());
    auto& agent = engine.get<NavMeshAgent>("@Walker");
    EXPECT_FALSE(agent.setDestination({5, 0, 5}));
    EXPECT_FALSE(agent.setDestination({6, 0, 6}));
    engine.step(30);
    EXPECT_EQ(agent.transform().position(), Vec3(1, 2, 3));
    int reports = 0;
    for (const auto& line : engine.log().lines()) {
        reports += line.text.find("no walkable surface") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
}

// A kilometre of floor at the default cell size would have the build take gigabytes.
TEST(NoWalkableSurface, AWorldTooLargeForItsCellsIsRefusedAtOnce) {
    TestEngine engine;
    engine.load(R"(
objects:
  - name: Floor
    components: [BoxCollider: {size: [1000, 1, 1000]}]
  - name: Walker
    position: [0, 1, 0]
    components: [NavMeshAgent: {}]
)");
    engine.engine().navigation().rebuild(engine.scene());
    EXPECT_TRUE(engine.log().contains("the ground spans 1000 x 1000 units"));
    EXPECT_FALSE(engine.get<NavMeshAgent>("@Walker").setDestination({5, 0, 5}));
}

}  // namespace
}  // namespace velmora
