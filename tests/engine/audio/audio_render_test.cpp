#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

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
        const double s = mix.samples[i * mix.channels] / 32768.0;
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

}  // namespace
}  // namespace velmora
