// Interface costs for 200 elements: laying them out into the draw list, finding the
// element under a finger, and a whole frame of a finger dragging over them.

#include <benchmark/benchmark.h>

#include "engine/input.h"
#include "engine/ui.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// 20 panels of 9 images and one text each, spread over a 1280 x 720 canvas, a few levels
// deep as menus are.
void buildInterface(TestEngine& engine, bool withText) {
    GameObject& root = engine.scene().createObject("Canvas");
    root.add<Canvas>();
    for (int p = 0; p < 20; ++p) {
        GameObject& panel = engine.scene().createObject("Panel", &root.transform());
        UiRect& rect = panel.add<UiRect>();
        rect.anchorMin = rect.anchorMax = {(p % 5) / 5.0f + 0.1f, (p / 5) / 4.0f + 0.125f};
        rect.sizeDelta = {240, 170};
        panel.add<Image>();
        for (int i = 0; i < 9; ++i) {
            GameObject& item = engine.scene().createObject("Item", &panel.transform());
            UiRect& r = item.add<UiRect>();
            r.anchorMin = {(i % 3) / 3.0f, (i / 3) / 3.0f};
            r.anchorMax = r.anchorMin + Vec2{0.3f, 0.3f};
            r.sizeDelta = {0, 0};
            if (withText && i == 4) {
                item.add<Text>().text = "Option " + std::to_string(p);
            } else {
                item.add<Image>();
            }
        }
    }
}

void LayoutAndDrawList(benchmark::State& state) {
    TestEngine engine;
    buildInterface(engine, state.range(0) != 0);
    std::vector<UiQuad> quads;
    for (auto _ : state) {
        quads.clear();
        engine.engine().ui().collectDrawList(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(LayoutAndDrawList)->Arg(0)->Arg(1)->ArgName("text");

void HitTest(benchmark::State& state) {
    TestEngine engine;
    buildInterface(engine, false);
    Ui& ui = engine.engine().ui();
    int i = 0;
    for (auto _ : state) {
        const Vec2 point{static_cast<float>((i * 97) % 1280), static_cast<float>((i * 53) % 720)};
        benchmark::DoNotOptimize(ui.raycast(point));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HitTest);

// A finger goes down, drags and lifts over and over: the routing a frame pays for.
void FrameWithAFingerOnTheInterface(benchmark::State& state) {
    TestEngine engine;
    buildInterface(engine, false);
    Input& input = engine.engine().input();
    int i = 0;
    for (auto _ : state) {
        const Vec2 point{static_cast<float>((i * 97) % 1280), static_cast<float>((i * 53) % 720)};
        switch (i % 3) {
            case 0:
                input.pointerDown(0, point);
                break;
            case 1:
                input.pointerMove(0, point);
                break;
            case 2:
                input.pointerUp(0, point);
                break;
        }
        engine.step();
        ++i;
    }
}
BENCHMARK(FrameWithAFingerOnTheInterface);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
