// Walkable-mesh build for a house floor plan, path queries over it, and the frame
// cost of 50 walking agents.

#include <benchmark/benchmark.h>

#include <random>

#include "engine/navigation.h"
#include "engine/physics.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// A 60 x 60 floor cut into 5 x 5 rooms by 200 walls, each leaving a doorway at its
// start.
void buildHouse(TestEngine& engine) {
    GameObject& floor = engine.scene().createObject("Floor");
    // Half the box's height below zero, so the floor's top lies at y = 0, where randomSpot puts
    // its points.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.add<BoxCollider>().setSize({60, 1, 60});
    constexpr float kRoom = 5, kDoor = 1.7f;
    int walls = 0;
    for (int line = 1; line < 12 && walls < 200; ++line) {
        for (int segment = 0; segment < 12 && walls < 200; ++segment) {
            for (bool alongX : {true, false}) {
                const float a = -30 + line * kRoom;
                // The wall's centre, shifted by half a doorway: in segment 0 it is -26.65, and
                // with a length of 3.3 the wall covers -28.3 to -25, leaving -30 to -28.3 open.
                const float b = -30 + segment * kRoom + (kRoom + kDoor) / 2;
                const float length = kRoom - kDoor;
                GameObject& wall = engine.scene().createObject("Wall");
                wall.transform().setPosition(alongX ? Vec3{b, 1.25f, a} : Vec3{a, 1.25f, b});
                wall.add<BoxCollider>().setSize(alongX ? Vec3{length, 2.5f, 0.2f}
                                                       : Vec3{0.2f, 2.5f, length});
                ++walls;
            }
        }
    }
    // The outer walls close the house.
    for (int side = 0; side < 4; ++side) {
        GameObject& wall = engine.scene().createObject("Outer");
        // Sides 0 and 1 lie at -30, 2 and 3 at 30; the odd ones run along z, the even ones along
        // x.
        const float at = side < 2 ? -30.0f : 30.0f;
        wall.transform().setPosition(side % 2 ? Vec3{at, 1.25f, 0} : Vec3{0, 1.25f, at});
        wall.add<BoxCollider>().setSize(side % 2 ? Vec3{0.2f, 2.5f, 60} : Vec3{60, 2.5f, 0.2f});
    }
}

Vec3 randomSpot(std::mt19937& random) {
    // Stays 2 units inside the outer walls.
    std::uniform_real_distribution<float> across(-28, 28);
    return {across(random), 0, across(random)};
}

void BuildHouseMesh(benchmark::State& state) {
    TestEngine engine;
    buildHouse(engine);
    Navigation& navigation = engine.engine().navigation();
    for (auto _ : state) navigation.rebuild(engine.scene());
    // Without this check, a build that yields nothing would be reported as a very fast one.
    if (!navigation.hasWalkableMesh()) state.SkipWithError("no walkable mesh");
}
BENCHMARK(BuildHouseMesh)->Unit(benchmark::kMillisecond);

void PathAcrossTheHouse(benchmark::State& state) {
    TestEngine engine;
    buildHouse(engine);
    Navigation& navigation = engine.engine().navigation();
    navigation.rebuild(engine.scene());
    // The fixed seed repeats the same series of spots in every run, so runs ask for comparable
    // paths.
    std::mt19937 random(3);
    size_t corners = 0;
    for (auto _ : state)
        corners += navigation.findPath(randomSpot(random), randomSpot(random)).size();
    // The average path size per query, which helps to tell a change in speed from a change in the
    // paths found.
    state.counters["corners"] = double(corners) / double(state.iterations());
}
BENCHMARK(PathAcrossTheHouse)->Unit(benchmark::kMicrosecond);

void FiftyAgentsFrame(benchmark::State& state) {
    TestEngine engine;
    buildHouse(engine);
    std::mt19937 random(5);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        GameObject& walker = engine.scene().createObject("Walker");
        walker.transform().setPosition(randomSpot(random));
        agents.push_back(&walker.add<NavMeshAgent>());
    }
    Navigation& navigation = engine.engine().navigation();
    // Built after the walls stand and before any destination is set, as the agents need a mesh to
    // plan on.
    navigation.rebuild(engine.scene());
    for (NavMeshAgent* agent : agents) agent->setDestination(randomSpot(random));
    for (auto _ : state) {
        navigation.moveAgents(1.0f / 60);
        for (NavMeshAgent* agent : agents) {
            // An agent that has arrived is sent on at once, since later frames would otherwise
            // time agents standing still. Planning these new paths is part of the measured time.
            if (agent->remainingDistance() < 0.1f) agent->setDestination(randomSpot(random));
        }
    }
}
BENCHMARK(FiftyAgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
