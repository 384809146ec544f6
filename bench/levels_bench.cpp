// What a whole level costs: loading its scene (files, objects, the walkable mesh) up to
// its first frame, a frame of it with everything running (median and the slow frames),
// and whether frames grow dearer over a long game. Headless and silent, the player
// standing still.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;
using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The value below which `share` of the figures lie.
double percentile(std::vector<double> figures, double share) {
    if (figures.empty()) return 0;
    const auto at = figures.begin() + std::ptrdiff_t(share * double(figures.size() - 1));
    std::nth_element(figures.begin(), at, figures.end());
    return *at;
}

// The level as a player finds it: the attic waits behind its choice of controls, and
// the stick (its left button) is taken.
void enter(TestEngine& t, const std::string& scene) {
    t.loadScene(scene);
    t.step();
    if (scene == "Vind") t.tap({410, 290});
}

void BM_LoadLevel(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        TestEngine t;
        t.loadScene(scene);
        t.step();
    }
}
BENCHMARK_CAPTURE(BM_LoadLevel, Scen, std::string("Scen"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, Vind, std::string("Vind"))->Unit(benchmark::kMillisecond);

// Each frame timed on its own, so that the slow ones show beside the median.
void BM_LevelFrame(benchmark::State& state, const std::string& scene) {
    TestEngine t;
    enter(t, scene);
    t.stepSeconds(2);
    std::vector<double> frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        t.step();
        frames.push_back(microsecondsSince(start));
    }
    state.counters["median_us"] = percentile(frames, 0.5);
    state.counters["p99_us"] = percentile(frames, 0.99);
}
// The same 200 game-seconds in every run, so that runs compare frame for frame.
constexpr int kFramesTimed = 12000;
BENCHMARK_CAPTURE(BM_LevelFrame, Scen, std::string("Scen"))
    ->Iterations(kFramesTimed)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Vind, std::string("Vind"))
    ->Iterations(kFramesTimed)
    ->Unit(benchmark::kMicrosecond);

// Ten minutes of game time; the mean frame of each minute, which stays flat when nothing
// piles up. The scene still running at the end is named, as a level left for the menu
// would measure something else.
void BM_TenMinutes(benchmark::State& state, const std::string& scene) {
    constexpr int kFramesAMinute = 60 * 60;
    for (auto _ : state) {
        TestEngine t;
        enter(t, scene);
        for (int minute = 1; minute <= 10; ++minute) {
            const Clock::time_point start = Clock::now();
            t.step(kFramesAMinute);
            const std::string name =
                "min" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + "_us";
            state.counters[name] = microsecondsSince(start) / kFramesAMinute;
        }
        state.SetLabel("ends in " + t.scene().name());
    }
}
BENCHMARK_CAPTURE(BM_TenMinutes, Scen, std::string("Scen"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TenMinutes, Vind, std::string("Vind"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
