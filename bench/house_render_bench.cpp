// The real house ("Scen") drawn at 1280 x 720 offscreen from fixed views, and the
// renderer's start (shader compiling) up to its first frame. Reports frame time, draw
// calls and triangles (of every pass: shadow map, depth, lit, post) per view, at full
// render scale and at half. Mesa's software renderer uses as many threads as the
// process may run on, so run it under taskset to measure a phone-sized machine:
//   taskset -c 0,1 build-rel/bench/house_render_bench
//   taskset -c 0-3 build-rel/bench/house_render_bench
#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdlib>
#include <string>

#include "bench/render_timing.h"
#include "engine/render.h"
#include "platform/app/sdl_app.h"
#include "platform/render/gl_renderer.h"
#include "tests/support/fixed_views.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Before any context exists: one software-rendering thread per core we may use.
const bool kThreadsMatchCores = [] {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        setenv("LP_NUM_THREADS", std::to_string(CPU_COUNT(&cores)).c_str(), 0);
    }
    return true;
}();

RunOptions drawingOptions() {
    RunOptions options = testing::headlessOptions();
    options.screenshot = "bench.png";
    return options;
}

// The range argument is the render scale in hundredths.
void BM_HouseView(benchmark::State& state, const testing::FixedView& view) {
    testing::TestEngine engine(drawingOptions());
    testing::showFixedView(engine, view);
    engine.engine().render().setRenderScale(static_cast<float>(state.range(0)) / 100);
    auto& renderer = dynamic_cast<GlRenderer&>(engine.engine().render());
    bench::timeOffscreenFrames(state, renderer);
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}

void BM_RendererStartToFirstFrame(benchmark::State& state) {
    testing::TestEngine engine(drawingOptions());
    engine.loadScene("Menu");
    const auto* app = dynamic_cast<const SystemApp*>(&engine.engine().app());
    for (auto _ : state) {
        GlRenderer fresh(engine.engine(), app->window());
        fresh.draw();
        fresh.finish();
    }
}

const bool kRegistered = [] {
    for (const testing::FixedView& view : testing::houseViews()) {
        // The CPU column is the whole process's, the software renderer's threads included:
        // the work a frame takes, which a busy machine does not inflate as it does the time.
        benchmark::RegisterBenchmark(("BM_HouseView/" + view.name).c_str(), BM_HouseView, view)
            ->ArgName("scale")
            ->Arg(100)
            ->Arg(50)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("BM_RendererStartToFirstFrame", BM_RendererStartToFirstFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
