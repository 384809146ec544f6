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

// `beforeEach` runs before every frame, untimed.
template <class BeforeEach>
void timeOffscreenFrames(benchmark::State& state, GlRenderer& renderer, BeforeEach beforeEach) {
    renderer.draw();
    renderer.finish();
    for (auto _ : state) {
        state.PauseTiming();
        beforeEach();
        state.ResumeTiming();
        renderer.draw();
        renderer.finish();
    }
    reportFramesPerSecond(state);
}

inline void timeOffscreenFrames(benchmark::State& state, GlRenderer& renderer) {
    timeOffscreenFrames(state, renderer, [] {});
}

}  // namespace velmora::bench
