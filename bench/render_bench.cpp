// Frames a second of the renderer at 1280 x 720: a house-sized scene of 1,500 boxes,
// the flashlight and 40 interface quads. Offscreen (EGL) always; in a window as well
// when there is a display (run under xvfb-run for Mesa's software renderer on X).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "bench/render_timing.h"
#include "engine/app.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "platform/render/gl_renderer.h"
#include "tests/engine/render/fixed_quads.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

constexpr int kBoxes = 1500;
constexpr int kQuads = 40;
constexpr float kHouseSize = 40;

// Half of them textured, all half see-through, in rows over the screen.
std::unique_ptr<testing::FixedQuads> interfaceQuads() {
    auto ui = std::make_unique<testing::FixedQuads>();
    auto picture = std::make_shared<Texture>();
    picture->width = picture->height = 64;
    picture->rgba.assign(64 * 64 * 4, 200);
    for (int i = 0; i < kQuads; ++i) {
        UiQuad q;
        q.min = {static_cast<float>(20 + (i % 10) * 120), static_cast<float>(20 + (i / 10) * 150)};
        q.max = q.min + Vec2{100, 60};
        q.color = {0.8f, 0.8f, 0.9f, 0.6f};
        if (i % 2) q.texture = picture;
        ui->quads.push_back(q);
    }
    return ui;
}

// Walls, furniture and clutter scattered over a floor the size of a house.
void buildHouse(Engine& engine) {
    Scene& scene = engine.scene();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-kHouseSize / 2, kHouseSize / 2);
    std::uniform_real_distribution<float> extent(0.3f, 3.0f);
    std::uniform_real_distribution<float> shade(0.25f, 0.6f);
    const auto box = [&](Vec3 position, Vec3 scale) {
        GameObject& object = scene.createObject("Box");
        object.transform().setPosition(position);
        object.transform().setLocalScale(scale);
        object.add<MeshFilter>().mesh = engine.assets().asset<Mesh>("box");
        const float s = shade(random);
        object.add<MeshRenderer>().material.color = {s, s * 0.9f, s * 0.8f, 1};
    };
    box({0, -0.1f, 0}, {kHouseSize, 0.2f, kHouseSize});
    box({0, 3.1f, 0}, {kHouseSize, 0.2f, kHouseSize});
    for (int i = 2; i < kBoxes; ++i) {
        const Vec3 size{extent(random), extent(random), extent(random)};
        box({across(random), size.y / 2, across(random)}, size);
    }
    GameObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 1.6f, -kHouseSize / 2 + 1});
    eye.add<Camera>().farClipPlane = 100;
    GameObject& flashlight = scene.createObject("Flashlight", &eye.transform());
    Light& light = flashlight.add<Light>();
    light.type = LightType::Spot;
    light.range = 20;
    light.spotAngle = 50;
    engine.render().setAmbientLight({0.04f, 0.04f, 0.05f, 1});
}

void BM_RenderOffscreen(benchmark::State& state) {
    RunOptions options = testing::headlessOptions();
    options.screenshot = "bench.png";
    testing::TestEngine engine(options);
    engine.engine().install(interfaceQuads());
    buildHouse(engine.engine());
    bench::timeOffscreenFrames(state, dynamic_cast<GlRenderer&>(engine.engine().render()));
}
BENCHMARK(BM_RenderOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Whole frames in a window, shown on the display, with vertical sync off.
void BM_RenderWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (run under xvfb-run for the window figure)");
        return;
    }
    RunOptions options = testing::headlessOptions();
    options.headless = false;
    testing::TestEngine engine(options);
    engine.engine().app().setVSyncCount(0);
    engine.engine().install(interfaceQuads());
    buildHouse(engine.engine());
    auto& renderer = dynamic_cast<GlRenderer&>(engine.engine().render());
    for (auto _ : state) {
        renderer.renderFrame();
        renderer.finish();
    }
    bench::reportFramesPerSecond(state);
}
BENCHMARK(BM_RenderWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
