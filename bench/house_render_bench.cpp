// The real house ("Scen") drawn at 1280 x 720 offscreen from fixed views, the pictures
// the golden tests keep, and the renderer's start (shader compiling) up to its first
// frame. The views leave the interface out: in their first frame the levels are still
// under the black they fade in from (and the attic under its start screen), which
// would be timed instead of the rooms. Reports frame time, and draw calls and triangles
// a frame on average (of every pass: shadow map, depth, lit, post) per view, at full
// render scale, at half and at a quarter (where what does not shrink with the picture
// shows), at full scale with no draw split at a lamp's reach, and with Auto following
// the frame time; the attic also as a hurt player sees it
// and at a raised brightness. Mesa's software renderer uses as many threads as
// the process may run on, so run it under taskset to measure a phone-sized machine:
//   taskset -c 0,1 build-rel/bench/house_render_bench
//   taskset -c 0-3 build-rel/bench/house_render_bench
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "bench/render_timing.h"
#include "engine/render.h"
#include "engine/render_scale.h"
#include "platform/app/sdl_app.h"
#include "platform/render/frame_timing.h"
#include "platform/render/gl_card_timer.h"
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

// The eye swaying a hair's breadth every frame, as a phone in the hand does, so the
// flashlight's shadow map is drawn every frame.
class Sway {
  public:
    explicit Sway(testing::TestEngine& engine)
        : eye_(engine.object("@Player/Head/Main Camera").transform()), still_(eye_.position()) {}
    void next() {
        left_ = !left_;
        eye_.setPosition(still_ + Vec3{left_ ? -0.001f : 0.001f, 0, 0});
    }

  private:
    Transform& eye_;
    Vec3 still_;
    bool left_ = false;
};

// Times the frames; without `swaying` the shadow map is drawn once and kept.
void timeFrames(benchmark::State& state, testing::TestEngine& engine, bool swaying) {
    auto& renderer = dynamic_cast<GlRenderer&>(engine.engine().render());
    Sway sway(engine);
    bench::timeOffscreenFrames(state, renderer, [&] {
        if (swaying) sway.next();
    });
}

// The first argument is the render scale in hundredths, the second whether the eye sways.
void BM_HouseView(benchmark::State& state, const testing::FixedView& view) {
    testing::TestEngine engine(drawingOptions());
    testing::showFixedView(engine, view, false);
    engine.engine().render().setRenderScale(static_cast<float>(state.range(0)) / 100);
    timeFrames(state, engine, state.range(1) != 0);
}

// As BM_HouseView at full scale, each lit draw whole instead of split where it crosses the
// edge of a lamp's reach: what the split buys. The argument is whether the eye sways.
void BM_HouseWholeDraws(benchmark::State& state, const testing::FixedView& view) {
    testing::TestEngine engine(drawingOptions());
    testing::showFixedView(engine, view, false);
    dynamic_cast<GlRenderer&>(engine.engine().render()).splitAtLampReach(false);
    timeFrames(state, engine, state.range(0) != 0);
}

// The attic at full scale, the eye swaying, as the player sees it at half health (the blood
// over the view half on, the edge of the view blurred) or with the brightness raised for a
// dim screen: what those cost over the plain view.
enum class AtticLook { Hurt, Brighter };
void BM_AtticLook(benchmark::State& state, AtticLook look) {
    testing::TestEngine engine(drawingOptions());
    const auto& views = testing::houseViews();
    testing::showFixedView(
        engine,
        *std::find_if(views.begin(), views.end(), [](const auto& v) { return v.name == "attic"; }),
        false);
    Renderer& render = engine.engine().render();
    if (look == AtticLook::Hurt) {
        engine.object("@Player/Head/Main Camera/ScreenEffectBlood")
            .get<MeshRenderer>()
            .material.color.a = 0.5f;
        render.setHurtBlur(0.5f);
    } else {
        render.setBrightness(0.8f);
    }
    timeFrames(state, engine, true);
}

double shareOver(const std::vector<float>& works, float budget) {
    if (works.empty()) return 0;
    const auto over =
        std::count_if(works.begin(), works.end(), [&](float w) { return w > budget; });
    return static_cast<double>(over) / static_cast<double>(works.size());
}

float median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Auto on the real house: eight seconds of frames of a fixed view, the eye swaying, each
// frame measured as the game's window measures it (the second argument: 0 waited for, 1
// timed by the card's timer queries, read back frames later, which the game leaves to real
// cards as the software renderer's time only part of a frame) and handed to Auto against
// the cap in the first argument. Each frame is then waited for, as the software
// renderer's swap waits for its picture; a frame done early counts as lasting to the cap,
// as the game's loop would hold it. The time is the median frame since Auto last moved;
// "scale" where it ended, in hundredths, "settledAt" the second of its last move,
// "changes" how often it moved, "slowShare" the share of the frames since then over the
// cap, "autoSaw" the median work Auto was handed since then, in seconds.
void BM_HouseAutoScale(benchmark::State& state, const testing::FixedView& view) {
    constexpr double kSeconds = 8;
    testing::TestEngine engine(drawingOptions());
    testing::showFixedView(engine, view, false);
    auto& renderer = dynamic_cast<GlRenderer&>(engine.engine().render());
    Sway sway(engine);
    const float budget = 1.0f / static_cast<float>(state.range(0));
    const bool onTheCard = state.range(1) != 0;
    for (auto _ : state) {
        FrameTiming timing(onTheCard ? makeGlCardTimer() : nullptr, [&] { renderer.finish(); });
        AutoRenderScale follower;
        std::vector<float> sinceChange;
        std::vector<float> sawSinceChange;
        int changes = 0;
        double settledAt = 0;
        for (double clock = 0; clock < kSeconds;) {
            const int percent = follower.percent();
            renderer.setRenderScale(follower.scale());
            sway.next();
            const auto started = std::chrono::steady_clock::now();
            timing.frameStarted(follower.scale());
            renderer.draw();
            const auto known = timing.frameDrawn();
            renderer.finish();
            const float frame =
                std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
            const float elapsed = std::max(frame, budget);
            for (const FrameWork& work : known) {
                if (work.scale != follower.scale()) continue;
                follower.frameDrawn(work.seconds, budget, elapsed);
                sawSinceChange.push_back(work.seconds);
            }
            clock += elapsed;
            sinceChange.push_back(frame);
            if (follower.percent() != percent) {
                ++changes;
                settledAt = clock;
                sinceChange.clear();
                sawSinceChange.clear();
            }
        }
        state.SetIterationTime(median(sinceChange));
        state.counters["scale"] = follower.percent();
        state.counters["settledAt"] = settledAt;
        state.counters["changes"] = changes;
        state.counters["slowShare"] = shareOver(sinceChange, budget);
        state.counters["autoSaw"] = median(sawSinceChange);
    }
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
            ->ArgNames({"scale", "swaying"})
            ->ArgsProduct({{100, 50, 25}, {0, 1}})
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    for (const testing::FixedView& view : testing::houseViews()) {
        benchmark::RegisterBenchmark(("BM_HouseWholeDraws/" + view.name).c_str(),
                                     BM_HouseWholeDraws, view)
            ->ArgName("swaying")
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    for (const auto& [name, look] :
         {std::pair{"hurt", AtticLook::Hurt}, std::pair{"brighter", AtticLook::Brighter}}) {
        benchmark::RegisterBenchmark((std::string("BM_AtticLook/") + name).c_str(), BM_AtticLook,
                                     look)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    for (const testing::FixedView& view : testing::houseViews()) {
        benchmark::RegisterBenchmark(("BM_HouseAutoScale/" + view.name).c_str(), BM_HouseAutoScale,
                                     view)
            ->ArgNames({"cap", "onTheCard"})
            ->ArgsProduct({{60, 30}, {0, 1}})
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_RendererStartToFirstFrame", BM_RendererStartToFirstFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
