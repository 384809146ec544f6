// The frame cost of the hunter: her whole routine (a destination planned every frame, her
// sight ray and feelers, her eye) on a patrol and in a pursuit, against a frame of the
// same ground without her.

#include <benchmark/benchmark.h>

#include "tests/game/monster/hunter_rig.h"

namespace velmora {
namespace {

using game::test::HunterRig;

void warmUp(HunterRig& rig) {
    rig.engine.stepSeconds(1);
}

void BM_FrameWithoutHunter(benchmark::State& state) {
    HunterRig rig;
    rig.engine.object("@Mom").setActive(false);
    warmUp(rig);
    for (auto _ : state) rig.engine.step();
}
BENCHMARK(BM_FrameWithoutHunter)->Unit(benchmark::kMicrosecond);

void BM_FrameHunterPatrolling(benchmark::State& state) {
    HunterRig rig;
    warmUp(rig);
    for (auto _ : state) rig.engine.step();
}
BENCHMARK(BM_FrameHunterPatrolling)->Unit(benchmark::kMicrosecond);

void BM_FrameHunterPursuing(benchmark::State& state) {
    HunterRig rig;
    rig.startPursuit();
    rig.placePlayerAhead(12);
    warmUp(rig);
    for (auto _ : state) {
        rig.hunter().seePlayerTimer = 0;  // keeps her on his heels, never giving up
        rig.engine.step();
    }
}
BENCHMARK(BM_FrameHunterPursuing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
