#pragma once
// Timing the renderer's frames: each frame drawn and waited for, after a first one that
// uploads the meshes and textures; frames a second as a counter.
#include <benchmark/benchmark.h>

#include "platform/render/gl_renderer.h"

namespace velmora::bench {

inline void reportFramesPerSecond(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// `beforeEach` runs before every frame, untimed. The draw calls and triangles are the
// means of the timed frames: frames differ (a kept shadow map draws nothing).
template <class BeforeEach>
void timeOffscreenFrames(benchmark::State& state, GlRenderer& renderer, BeforeEach beforeEach) {
    renderer.draw();
    renderer.finish();
    double drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        beforeEach();
        state.ResumeTiming();
        renderer.draw();
        renderer.finish();
        drawCalls += renderer.stats().drawCalls;
        triangles += static_cast<double>(renderer.stats().triangles);
    }
    reportFramesPerSecond(state);
    state.counters["drawCalls"] = benchmark::Counter(drawCalls, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
}

inline void timeOffscreenFrames(benchmark::State& state, GlRenderer& renderer) {
    timeOffscreenFrames(state, renderer, [] {});
}

}  // namespace velmora::bench
