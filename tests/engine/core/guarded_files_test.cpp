#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/engine.h"
#include "platform/animation/clip_file.h"
#include "platform/audio/sound_recipe.h"
#include "platform/audio/wav_file.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Clips, sound recipes and WAV files are named by the game's files, which may point at
// anything: what is no regular file, or too large to be one of them, is refused at once
// with the file's name, never waited on or read without end.
TEST(GuardedFiles, WhatIsNoClipRecipeOrSoundFileIsRefusedAtOnce) {
    const fs::path dir =
        fs::temp_directory_path() / ("velmora-guarded-" + std::to_string(getpid()));
    fs::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::ofstream(dir / "huge").close();
    fs::resize_file(dir / "huge", 65 << 20);  // sparse: no disk spent

    const std::pair<const char*, std::function<void(const fs::path&)>> readers[] = {
        {"clip", [](const fs::path& f) { loadAnimationClip(f); }},
        {"recipe", [](const fs::path& f) { loadSoundRecipe(f); }},
        {"sound", [](const fs::path& f) { readWav(f); }},
        {"lazy sound", [](const fs::path& f) { readWavLazily(f); }},
    };
    const std::pair<fs::path, const char*> files[] = {
        {dir / "folder", "not a regular file"},
        {dir / "fifo", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir / "huge", "larger than"},
    };
    for (const auto& [kind, read] : readers) {
        for (const auto& [file, reason] : files) {
            try {
                read(file);
                ADD_FAILURE() << kind << " read from " << file;
            } catch (const AssetError& e) {
                const std::string message = e.what();
                EXPECT_EQ(message.rfind(file.string() + ":", 0), 0u) << kind << ": " << message;
                EXPECT_NE(message.find(reason), std::string::npos) << kind << ": " << message;
            }
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace velmora
