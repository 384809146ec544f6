// Mixing 32 playing sources through OpenAL Soft's loopback device (one frame of the
// engine's sound work and the 1/60 s of mix it renders), the same for the house as the
// game plays it (its rooms' reverb, a ray to each sound in the world for the walls
// between, the limiter), and synthesising every sound recipe of the game.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "platform/audio/audio_service.h"
#include "platform/audio/openal_backend.h"
#include "platform/audio/sound_recipe.h"
#include "platform/audio/synthesiser.h"
#include "platform/core/backend_access.h"
#include "platform/core/paths.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Two benchmarks install an audio service over a loopback device, bring sources into play, then
// time only the engine clock and the audio update, so no other part of a frame counts. One uses
// looping copies of a generated noise clip, the other whatever a real level has sounding after its
// first steps. The third needs no engine: it reads the recipes from disk first and times the
// synthesis alone.
Asset<AudioClip> noiseClip(int seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 44100;
    clip->samples().resize(size_t(seconds) * 44100);
    std::uint32_t x = 1;
    // A small generator with a fixed start, so every run mixes the same noise; the multiplication
    // wraps in 32 bits by design. The shift keeps the top 14 bits, giving 0 to 16383, which fits a
    // 16-bit sample: the first one is 1015568748 >> 18 = 3874.
    for (auto& s : clip->samples()) s = std::int16_t((x = x * 1664525u + 1013904223u) >> 18);
    return Asset<AudioClip>(clip, "noise");
}

void MixPlayingSources(benchmark::State& state) {
    testing::TestEngine engine;
    engine.engine().install(std::make_unique<AudioService>(
        engine.engine(), std::make_unique<OpenAlBackend>(AlDevice::openLoopback(), nullptr)));
    const Asset<AudioClip> clip = noiseClip(4);
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& speaker = engine.scene().createObject("Speaker");
        // A ring of radius 10 around the origin, at height 1.
        speaker.transform().setPosition({std::sin(float(i)) * 10, 1, std::cos(float(i)) * 10});
        AudioSource& s = speaker.add<AudioSource>();
        s.clip = clip;
        // Looping keeps the number of sounding sources constant; a 4 s clip would otherwise run
        // out during a long measurement.
        s.loop = true;
        s.spatial = true;
        // Each source gets its own pitch, from 0.8 to 1.11 for 32 of them, so they run through the
        // shared clip at different speeds.
        s.setPitch(0.8f + 0.01f * float(i));
        s.play();
    }
    for (auto _ : state) {
        engine.engine().time().beginFrame(1.0f / 60.0f, backendKey());
        engine.engine().audio().update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MixPlayingSources)->Arg(32)->Unit(benchmark::kMicrosecond);

void MixTheHouse(benchmark::State& state) {
    testing::TestEngine engine;
    engine.engine().install(std::make_unique<AudioService>(
        engine.engine(), std::make_unique<OpenAlBackend>(AlDevice::openLoopback(), nullptr)));
    engine.loadScene("Scen");
    // A second of whole frames lets the level start its sounds. After this only the clock and the
    // audio advance, so the scene's objects stay where these steps left them.
    engine.step(60);
    size_t sources = 0;
    for (auto _ : state) {
        engine.engine().time().beginFrame(1.0f / 60.0f, backendKey());
        engine.engine().audio().update(1.0f / 60.0f);
        sources = engine.engine().audio().heard().size();
    }
    state.counters["sounds_heard"] = double(sources);
}
BENCHMARK(MixTheHouse)->Unit(benchmark::kMicrosecond);

void SynthesiseEveryRecipe(benchmark::State& state) {
    std::vector<SoundRecipe> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir() / "sounds")) {
        if (entry.path().extension() == ".yaml") recipes.push_back(loadSoundRecipe(entry.path()));
    }
    // The length of sound made in one iteration; set against the iteration's time, it shows how
    // much faster than playback the synthesis runs.
    double seconds = 0;
    for (const SoundRecipe& r : recipes) seconds += r.length;
    for (auto _ : state) {
        for (const SoundRecipe& r : recipes) benchmark::DoNotOptimize(synthesise(r));
    }
    state.counters["recipes"] = double(recipes.size());
    state.counters["sound_seconds"] = seconds;
}
BENCHMARK(SynthesiseEveryRecipe)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
