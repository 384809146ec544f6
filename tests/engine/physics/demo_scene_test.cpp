// Plays assets/scenes/PhysicsDemo.yaml headless: a patrol around walls, a player
// walking into a gate volume, and rays that see or skip the gate by its layer.

#include <gtest/gtest.h>

#include "engine/navigation.h"
#include "engine/physics.h"
#include "tests/engine/physics/contact_recorder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::ContactRecorder;
using testing::TestEngine;

// Walks the agent of its object from waypoint to waypoint, round and round.
class Patrol : public Component {
  public:
    std::vector<Ref<Transform>> waypoints;
    std::vector<std::string> reached;

    void fields(Fields& f) override { f("waypoints", waypoints); }
    void start() override { headFor(0); }
    void update() override {
        NavMeshAgent& agent = gameObject().get<NavMeshAgent>();
        if (!agent.hasPath() || agent.remainingDistance() > agent.stoppingDistance + 0.05f) return;
        reached.push_back(waypoints[next_]->gameObject().name());
        headFor((next_ + 1) % waypoints.size());
    }

  private:
    void headFor(size_t index) {
        next_ = index;
        gameObject().get<NavMeshAgent>().setDestination(waypoints[next_]->position());
    }
    size_t next_ = 0;
};

class WalkStraight : public Component {
  public:
    Vec3 speed{0, 0, 0};
    void fields(Fields& f) override { f("speed", speed); }
    void update() override { gameObject().get<CharacterController>().simpleMove(speed); }
};

TEST(PhysicsDemo, PatrolsWaypointsAroundWallsAndWalksIntoTheGate) {
    TestEngine engine;
    engine.registry().add<Patrol>("Patrol");
    engine.registry().add<WalkStraight>("WalkStraight");
    engine.loadScene("PhysicsDemo");
    ASSERT_TRUE(engine.engine().navigation().hasWalkableMesh());
    auto& gate = engine.object("@Gate").add<ContactRecorder>();

    engine.stepSeconds(30);
    const std::vector<std::string> firstRound = {"A", "B", "C", "A"};
    const auto& reached = engine.get<Patrol>("@Walker").reached;
    ASSERT_GE(reached.size(), firstRound.size());
    EXPECT_TRUE(std::equal(firstRound.begin(), firstRound.end(), reached.begin()));
    EXPECT_EQ(gate.count("triggerEnter:Player"), 1);
    EXPECT_EQ(gate.count("triggerExit:Player"), 1);

    // The gate sits on the Ignore Raycast layer: default rays pass it, others see it.
    Physics& physics = engine.engine().physics();
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({10, 1, -5}, {0, 0, 1}, hit, 10));
    ASSERT_TRUE(physics.raycast({10, 1, -5}, {0, 0, 1}, hit, 10, layers::kAll));
    EXPECT_EQ(hit.tag(), "Gate");
    ASSERT_TRUE(physics.raycast({10, 5, 0}, {0, -1, 0}, hit, 10, layers::bit(8)));
    EXPECT_EQ(hit.tag(), "Terrain");
}

}  // namespace
}  // namespace velmora
