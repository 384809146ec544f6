// Frame costs of the engine core: plain components, waiting sequences, scene loading.

#include <benchmark/benchmark.h>

#include <sstream>

#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// Component benchmarks fill a scene before the loop and time whole engine steps, while the loading
// benchmark builds a new engine in each iteration, so its set-up counts too. Idle serves both
// sides: its empty update shows the bare cost of a call, and its fields receive the values that
// sceneOf writes.
class Idle : public Component {
  public:
    float speed = 1;
    Ref<GameObject> other;
    void fields(Fields& f) override {
        f("speed", speed);
        f("other", other);
    }
    void update() override {}
};

void FrameWithEmptyUpdates(benchmark::State& state) {
    TestEngine engine;
    for (int i = 0; i < state.range(0); ++i) engine.scene().createObject("o").add<Idle>();
    // An untimed first frame keeps any first-frame work out of the figures.
    engine.step();
    for (auto _ : state) engine.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithEmptyUpdates)->Arg(10000);

class Waiter : public Component {
  public:
    Sequence forever() {
        // Never finishes, so the number of waiting sequences stays constant throughout the run.
        for (;;) co_await wait(0.01f);
    }
};

void FrameResumingSequences(benchmark::State& state) {
    TestEngine engine;
    for (int i = 0; i < state.range(0); ++i) {
        Waiter& w = engine.scene().createObject("w").add<Waiter>();
        w.startSequence(w.forever());
    }
    // Frames of 1/60 s outlast each 0.01 s wait, so every sequence resumes every frame.
    for (auto _ : state) engine.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameResumingSequences)->Arg(10000);

std::string sceneOf(int objects) {
    std::ostringstream out;
    out << "objects:\n";
    for (int i = 0; i < objects; ++i) {
        // Each object refers to one no later than itself in the file: O7 to O3, and O0 to itself.
        out << "  - name: O" << i << "\n    position: [" << i << ", 0, 1]\n"
            << "    components:\n      - Idle: {speed: 2, other: \"@O" << (i / 2) << "\"}\n";
    }
    return out.str();
}

void LoadSceneFile(benchmark::State& state) {
    const std::string text = sceneOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TestEngine engine;
        // The name must match the component key in the text, and be registered before loading.
        engine.registry().add<Idle>("Idle");
        benchmark::DoNotOptimize(engine.load(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadSceneFile)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
