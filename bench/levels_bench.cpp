// What a whole level costs: loading its scene (files, objects, the walkable mesh) and one
// frame of it with everything running, headless and silent, the player standing still.

#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

void BM_LoadLevel(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        TestEngine t;
        t.loadScene(scene);
        t.step();
    }
}
BENCHMARK_CAPTURE(BM_LoadLevel, Scen, std::string("Scen"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, Vind, std::string("Vind"))->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const std::string& scene) {
    TestEngine t;
    t.loadScene(scene);
    t.stepSeconds(2);
    for (auto _ : state) t.step();
}
BENCHMARK_CAPTURE(BM_LevelFrame, Scen, std::string("Scen"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Vind, std::string("Vind"))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
