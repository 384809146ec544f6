/*
 * Follows a sound from recipe to game: a YAML text is parsed into a SoundRecipe, synthesised into
 * an AudioClip, kept as a WAV file and loaded as an asset by name. The WAV tests write small clips
 * to the temp folder and read them back both at once and lazily. The recipe tests check that
 * errors carry their place, that synthesis repeats exactly, and that the sounds in the assets
 * folder match their recipes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/sound_recipe.h"
#include "platform/audio/synthesiser.h"
#include "platform/audio/wav_file.h"
#include "platform/core/paths.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// The temp folder is shared, so tests that may run side by side need different names.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("velmora_" + name);
}

TEST(WavFiles, WhatIsWrittenReadsBackAndABadFileIsNamed) {
    AudioClip stereo;
    stereo.sampleRate = 22050;
    stereo.channels = 2;
    // The values include both ends of the 16-bit range, where a wrong conversion would wrap or
    // clip. Six samples over two channels make three frames.
    stereo.samples() = {0, 1, -1, 32767, -32768, 12};
    writeWav(scratch("round.wav"), stereo);
    const AudioClip back = readWav(scratch("round.wav"));
    EXPECT_EQ(back.samples(), stereo.samples());
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.frames(), 3u);

    struct Case {
        std::string bytes;
        const char* message;
    };
    // Starts from a valid file and changes one field: in the plain WAV header the bits per sample
    // sit at byte 34, low byte first, so 16 becomes 8. Cut to 30 bytes, the same file ends inside
    // its format chunk, whose body runs from byte 20 to 36.
    std::string eightBit;
    {
        std::ifstream in(scratch("round.wav"), std::ios::binary);
        eightBit.assign(std::istreambuf_iterator<char>(in), {});
        eightBit[34] = 8;
    }
    const Case cases[] = {
        {"not a sound at all", "not a RIFF/WAVE file"},
        {eightBit, "8-bit samples"},
        {eightBit.substr(0, 30), "chunk runs past the end"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a reader opens the file.
        std::ofstream(scratch("bad.wav"), std::ios::binary) << c.bytes;
        // The lazy reader has to refuse the same files at once, not later when the samples are
        // wanted.
        for (auto read : {readWav, readWavLazily}) {
            try {
                read(scratch("bad.wav"));
                ADD_FAILURE() << "accepted " << c.message;
            } catch (const AssetError& e) {
                EXPECT_NE(std::string(e.what()).find("velmora_bad.wav: " + std::string(c.message)),
                          std::string::npos)
                    << e.what();
            }
        }
    }
    std::filesystem::remove(scratch("round.wav"));
    std::filesystem::remove(scratch("bad.wav"));
}

TEST(WavFiles, ALazyClipKnowsItsLengthAndReadsItsSamplesOnlyWhenAsked) {
    AudioClip stereo;
    stereo.channels = 2;
    stereo.samples() = {5, -5, 7, -7, 9, -9, 11, -11};
    writeWav(scratch("lazy.wav"), stereo);
    const AudioClip lazy = readWavLazily(scratch("lazy.wav"));
    EXPECT_EQ(lazy.frames(), 4u);
    EXPECT_EQ(lazy.samples(), stereo.samples());

    // Gone by the time it is wanted: silent for its whole length, and said once.
    const AudioClip orphan = readWavLazily(scratch("lazy.wav"));
    std::filesystem::remove(scratch("lazy.wav"));
    // The first request reports the loss by throwing. The next returns eight zeros, 4 frames of 2
    // channels, so code that relies on the length keeps working.
    EXPECT_THROW(orphan.samples(), AssetError);
    EXPECT_EQ(orphan.samples(), std::vector<std::int16_t>(8, 0));
    EXPECT_EQ(orphan.frames(), 4u);
}

TEST(SoundRecipes, ABadRecipeIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A place is file, line and column, counted from 1. A bad value is marked where the value
    // starts, as kazoo at column 17, and an unknown key where the key starts, as q at column 47.
    const Case cases[] = {
        {"length: 1\nlayers: [{wave: kazoo}]\n", "r.yaml:2:17: 'kazoo' is none of"},
        {"length: 1\n", "r.yaml:1:1: a recipe needs layers"},
        {"length: 1\nlayers: [{wave: sine, frequency: -5}]\n",
         "r.yaml:2:34: 'frequency' is above 0"},
        {"length: 1\nlayers: [{wave: sine, filter: {type: lowpass, q: 2}}]\n",
         "r.yaml:2:47: unknown key 'q'"},
    };
    for (const Case& c : cases) {
        try {
            parseSoundRecipe(c.text, "r.yaml");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SoundRecipes, SynthesisIsRepeatableAndFillsTheLength) {
    const SoundRecipe recipe = parseSoundRecipe(R"(
length: 0.5
loop: true
layers:
  - {wave: pink, filter: {type: bandpass, cutoff: 800}, repeat: 3, every: 0.2, length: 0.3,
     envelope: [[0, 0], [0.01, 1], [0.3, 0]], jitter: 0.02}
  - {wave: saw, frequency: 60, frequencyEnd: 40, detune: [-10, 10], drive: 2}
echo: {delay: 0.05}
)",
                                                "r.yaml");
    const AudioClip a = synthesise(recipe);
    // The noise and the jitter must come out the same on each run, or one recipe would give
    // different sounds.
    EXPECT_EQ(a.samples(), synthesise(recipe).samples());
    // The length is the recipe's 0.5 s at 44100, so 22050 frames, even though the third repeat
    // starts at 0.4 s and the echo trails behind it.
    EXPECT_EQ(a.frames(), size_t(0.5f * 44100));
    const auto [low, high] = std::minmax_element(a.samples().begin(), a.samples().end());
    // Negating *low promotes it to int first, so -32768 becomes 32768 without overflow; high is
    // cast so that both arguments of max have one type.
    EXPECT_NEAR(std::max(-*low, int(*high)) / 32767.0, recipe.peak, 0.01);
}

// The sounds the build made from assets/sounds, as the game loads them.
TEST(SoundRecipes, EveryRecipeBecameASoundTheGameCanLoad) {
    testing::TestEngine engine;
    int recipes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir() / "sounds")) {
        if (entry.path().extension() != ".yaml") continue;
        ++recipes;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const SoundRecipe recipe = loadSoundRecipe(entry.path());
        const auto clip = engine.engine().assets().load<AudioClip>(name);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), recipe.length, 1e-3f);
        // The right length alone would also fit a silent clip, so some sample has to pass 3000,
        // roughly a tenth of full scale.
        EXPECT_TRUE(std::any_of(clip->samples().begin(), clip->samples().end(),
                                [](std::int16_t s) { return std::abs(s) > 3000; }));
    }
    // Without this count an empty sounds folder would pass, as the loop would check nothing.
    EXPECT_GT(recipes, 0);
}

}  // namespace
}  // namespace velmora
