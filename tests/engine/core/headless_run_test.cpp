#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/game_run.h"

namespace {

using velmora::testing::GameRun;
using velmora::testing::runGame;

class HeadlessRun : public ::testing::Test {
  protected:
    HeadlessRun() {
        dir =
            std::filesystem::temp_directory_path() / ("velmora-run-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~HeadlessRun() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    std::filesystem::path dir;
};

TEST_F(HeadlessRun, RunsAListedSceneForItsFramesAndExitsZero) {
    const GameRun r = runGame("--headless --scene Empty --frames 600 --print @World:position");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("@World:position = [0, 0, 0]"), std::string::npos) << r.output;
}

TEST_F(HeadlessRun, ABrokenSceneFilePrintsWhereAndExitsTwo) {
    const std::string file =
        write("broken.yaml", "objects:\n  - name: A\n    components:\n      - NoSuchClass: {}\n");
    const GameRun r = runGame("--headless --scene " + file + " --frames 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(file + ":4:9: unknown class NoSuchClass"), std::string::npos)
        << r.output;
}

TEST_F(HeadlessRun, AMissingSceneAndABadCommandLineExitTwo) {
    EXPECT_EQ(runGame("--headless --scene NoSuchScene --frames 1").status, 2);
    EXPECT_EQ(runGame("--headless --frames many").status, 2);
    EXPECT_EQ(runGame("--headless --bogus").status, 2);
}

TEST_F(HeadlessRun, PrintShowsTagsAndStateAfterTheRun) {
    const std::string file =
        write("scene.yaml", "objects:\n  - name: Door\n    tag: doorLocked\n    active: false\n");
    const GameRun r = runGame("--headless --scene " + file +
                              " --seconds 0.5 --print @Door:tag --print @Door:active");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("@Door:tag = doorLocked\n@Door:active = false"), std::string::npos)
        << r.output;
}

}  // namespace
