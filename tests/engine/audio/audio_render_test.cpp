#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/audio.h"
#include "platform/audio/wav_file.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// Root mean square of the left channel over [from, to) seconds, 0..1.
float loudness(const AudioClip& mix, float from, float to) {
    const size_t first = size_t(from * mix.sampleRate);
    const size_t last = std::min(mix.frames(), size_t(to * mix.sampleRate));
    double sum = 0;
    for (size_t i = first; i < last; ++i) {
        const double s = mix.samples()[i * mix.channels] / 32768.0;
        sum += s * s;
    }
    return last > first ? float(std::sqrt(sum / double(last - first))) : 0;
}

// Runs `drive` on a loopback engine and gives back what a player would have heard.
template <class Drive>
AudioClip recordMix(const char* scene, Drive drive) {
    // ctest runs each test in its own process, side by side: one file per test.
    const auto file = std::filesystem::temp_directory_path() /
                      (std::string("velmora_") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav");
    {
        RunOptions options = testing::headlessOptions();
        options.audioOut = file.string();
        TestEngine engine(options);
        EXPECT_EQ(engine.engine().audio().backendName(), "openal loopback");
        engine.load(scene);
        drive(engine);
    }
    AudioClip mix = readWav(file);
    std::filesystem::remove(file);
    return mix;
}

TEST(AudioRender, TheRecordedMixHoldsTheClipWhilePlayingAndSilenceAroundIt) {
    const AudioClip mix = recordMix(R"(
objects:
  - name: Heart
    components: [AudioSource: {clip: heartbeat, loop: true, playOnAwake: false}]
)",
                                    [](TestEngine& engine) {
                                        engine.step(30);  // 0.5 s of silence
                                        engine.get<AudioSource>("@Heart").play();
                                        engine.step(60);  // 1 s of heartbeat
                                        engine.engine().audio().setPaused(true);
                                        engine.step(30);  // 0.5 s held
                                    });
    EXPECT_EQ(mix.channels, 2);
    EXPECT_NEAR(mix.length(), 2.0f, 1e-3f);
    EXPECT_LT(loudness(mix, 0, 0.5f), 1e-4f);
    EXPECT_GT(loudness(mix, 0.5f, 1.5f), 0.02f);
    EXPECT_LT(loudness(mix, 1.55f, 2.0f), 1e-4f);
}

// The options menu turns the music down without touching the effects, and back.
TEST(AudioRender, ABusLevelScalesOnlyTheSourcesOnThatBus) {
    constexpr const char* kScene = R"(
objects:
  - name: Music
    components: [AudioSource: {clip: heartbeat, loop: true, bus: Music}]
)";
    struct Case {
        AudioBus bus;
        float level;
        float expectedRatio;
    };
    const Case cases[] = {
        {AudioBus::Music, 0, 0}, {AudioBus::Music, 0.5f, 0.5f}, {AudioBus::Effects, 0, 1}};
    const float full = loudness(recordMix(kScene, [](TestEngine& e) { e.step(60); }), 0, 1);
    ASSERT_GT(full, 0.01f);
    for (const Case& c : cases) {
        const AudioClip mix = recordMix(kScene, [&](TestEngine& e) {
            e.engine().audio().setBusVolume(c.bus, c.level);
            e.step(60);
        });
        EXPECT_NEAR(loudness(mix, 0, 1) / full, c.expectedRatio, 0.05f)
            << int(c.bus) << " at " << c.level;
    }
}

// How bright a stretch is: the energy of the sample-to-sample change over the energy,
// which the highs dominate.
float brightness(const AudioClip& mix, float from, float to) {
    const size_t first = size_t(from * mix.sampleRate) + 1;
    const size_t last = std::min(mix.frames(), size_t(to * mix.sampleRate));
    double change = 0, energy = 0;
    for (size_t i = first; i < last; ++i) {
        const double s = mix.samples()[i * mix.channels],
                     before = mix.samples()[(i - 1) * mix.channels];
        change += (s - before) * (s - before);
        energy += s * s;
    }
    return energy > 0 ? float(change / energy) : 0;
}

float decibelsOf(float ratio) {
    return 20 * std::log10(std::max(ratio, 1e-6f));
}

// A knock in a room: the stone cellar rings on long after the tiled kitchen has fallen
// quiet, and out of doors nothing rings at all.
TEST(AudioRender, TheCellarsTailOutlastsTheKitchensAndTheOpenAirHasNone) {
    const auto tailIn = [](const std::string& preset) {
        const std::string scene = R"(
objects:
  - name: Ears
    position: [0, 1.6, 0]
    components: [AudioListener: {}]
  - name: Room
    components: [AudioReverbZone: {preset: )" +
                                  preset + R"(, size: [10, 4, 10]}]
  - name: Knock
    position: [0, 1.6, 3]
    components: [AudioSource: {clip: player_step_tile1, spatial: true}]
)";
        const AudioClip mix = recordMix(scene.c_str(), [](TestEngine& e) { e.step(90); });
        return loudness(mix, 0.7f, 1.4f) / loudness(mix, 0, 0.3f);
    };
    const float kitchen = tailIn("kitchen");
    const float cellar = tailIn("cellar");
    const float open = tailIn("none");
    std::printf("tail 0.7-1.4 s after a knock: kitchen %.1f dB, cellar %.1f dB, open air %.1f dB\n",
                decibelsOf(kitchen), decibelsOf(cellar), decibelsOf(open));
    EXPECT_GT(decibelsOf(cellar), decibelsOf(kitchen) + 6);
    EXPECT_GT(decibelsOf(kitchen), decibelsOf(open) + 6);
}

// The wind on the far side: a closed door between the ears and the source takes its highs
// away; the same door open, or only a trigger volume in the way, leaves it as it is.
TEST(AudioRender, AClosedDoorBetweenMufflesASoundAndAnOpenOneDoesNot) {
    const auto heardThrough = [](const std::string& between) {
        const std::string scene = R"(
objects:
  - name: Ears
    position: [0, 1.6, 0]
    components: [AudioListener: {}]
)" + between + R"(
  - name: Wind
    position: [0, 1.6, 4]
    components: [AudioSource: {clip: wind_gust, loop: true, spatial: true}]
)";
        const AudioClip mix = recordMix(scene.c_str(), [](TestEngine& e) { e.step(150); });
        return std::pair{brightness(mix, 1, 2.5f), loudness(mix, 1, 2.5f)};
    };
    const auto trigger = heardThrough(R"(
  - name: Volume
    position: [0, 1.6, 2]
    components: [BoxCollider: {isTrigger: true, size: [4, 4, 0.2]}])");
    const auto closed = heardThrough(R"(
  - prefab: door
    position: [0, 0, 2])");
    const auto open = heardThrough(R"(
  - prefab: door
    position: [0, 0, 2]
    set: {"Leaf:position": [-0.95, 1.25, -0.95], "Leaf:rotation": [0, 90, 0]})");
    std::printf("behind a closed door: highs %.1f dB, level %.1f dB against an open one\n",
                decibelsOf(std::sqrt(closed.first / open.first)),
                decibelsOf(closed.second / open.second));
    EXPECT_LT(closed.first, open.first * 0.5f) << "the highs are gone";
    EXPECT_GT(closed.second, open.second * 0.1f) << "but the wind is still heard";
    EXPECT_NEAR(trigger.first / open.first, 1, 0.1f) << "a trigger volume is air";
}

}  // namespace
}  // namespace velmora
