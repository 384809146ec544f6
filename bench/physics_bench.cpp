// Ray casts against a scene of 2,000 boxes, the cost of a fixed step over it, and how the
// cost of trigger volumes grows with their number.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// 2,000 unit boxes scattered over a 100 x 100 area, a few units high.
void fillWithBoxes(TestEngine& engine, int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-50, 50), up(0, 4), size(0.5f, 2);
    for (int i = 0; i < count; ++i) {
        GameObject& box = engine.scene().createObject("Box");
        box.setLayer(i % 3 == 0 ? 9 : 0);
        box.transform().setPosition({across(random), up(random), across(random)});
        box.add<BoxCollider>().setSize({size(random), size(random), size(random)});
    }
}

void ClosestHitRays(benchmark::State& state) {
    TestEngine engine;
    fillWithBoxes(engine, 2000);
    Physics& physics = engine.engine().physics();
    const float length = static_cast<float>(state.range(0));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-45, 45), turn(0, 6.2831853f);
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        const float a = turn(random);
        const Vec3 origin{across(random), 1, across(random)};
        hits += physics.raycast(origin, {std::cos(a), 0, std::sin(a)}, hit, length);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit share"] = double(hits) / double(state.iterations());
}
BENCHMARK(ClosestHitRays)->Arg(3)->Arg(10)->Arg(50);

// A fixed step with 2,000 static boxes and 50 falling spheres: transform sync,
// simulation, write-back and contact detection.
void FixedStep(benchmark::State& state) {
    TestEngine engine;
    fillWithBoxes(engine, 2000);
    GameObject& floor = engine.scene().createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.add<BoxCollider>().setSize({120, 1, 120});
    for (int i = 0; i < 50; ++i) {
        GameObject& ball = engine.scene().createObject("Ball");
        ball.transform().setPosition({float(i % 10) * 3 - 15, 8, float(i / 10) * 3 - 7});
        ball.add<SphereCollider>();
        ball.add<Rigidbody>();
    }
    Physics& physics = engine.engine().physics();
    for (auto _ : state) physics.step(Time::kDefaultFixedStep);
}
BENCHMARK(FixedStep)->Unit(benchmark::kMicrosecond);

// Trigger volumes laid out one to every 4 x 4 square, so that the ground grows with their
// number, and ten kinematic bodies walking circles across it: the step should cost by what
// moves, not by how many volumes wait.
void TriggerStep(benchmark::State& state) {
    TestEngine engine;
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(float(count))));
    for (int i = 0; i < count; ++i) {
        GameObject& volume = engine.scene().createObject("Volume");
        volume.transform().setPosition({float(i % side) * 4, 1, float(i / side) * 4});
        auto& box = volume.add<BoxCollider>();
        box.setTrigger(true);
        box.setSize({2, 2, 2});
    }
    std::vector<Transform*> walkers;
    for (int i = 0; i < 10; ++i) {
        GameObject& walker = engine.scene().createObject("Walker");
        walker.add<SphereCollider>();
        walker.add<Rigidbody>().isKinematic = true;
        walkers.push_back(&walker.transform());
    }
    const float reach = float(side) * 2;
    Physics& physics = engine.engine().physics();
    // The first step builds the volumes again at their size, once.
    physics.step(Time::kDefaultFixedStep);
    float angle = 0;
    for (auto _ : state) {
        angle += 0.01f;
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float a = angle + float(i);
            const float r = reach * (0.2f + 0.08f * float(i));
            walkers[i]->setPosition({reach + r * std::cos(a), 1, reach + r * std::sin(a)});
        }
        physics.step(Time::kDefaultFixedStep);
    }
}
BENCHMARK(TriggerStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
