/*
 * Runs the game through runGame with a command line and judges it from outside, by its exit status
 * and its printed output. Status 0 means that the run did what was asked; 2 means that a scene, an
 * argument, a query or an output file failed. Tests that need a scene of their own write it into
 * the fixture's folder first and pass its path. A failed expectation usually shows the output, so
 * the game's own words explain it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/game_run.h"

namespace {

using velmora::testing::GameRun;
using velmora::testing::runGame;

// The folder carries the process id, so tests running side by side in separate processes do not
// touch each other's files. The destructor clears it even when an expectation has failed.
class HeadlessRun : public ::testing::Test {
  protected:
    HeadlessRun() {
        dir =
            std::filesystem::temp_directory_path() / ("velmora-run-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~HeadlessRun() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed when the statement ends, so the game finds the whole text
        // when it opens the file.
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
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"broken.yaml", "objects:\n  - name: A\n    components:\n      - NoSuchClass: {}\n",
         ":4:9: unknown class NoSuchClass"},
        {"vast.yaml",
         "objects:\n  - {name: Field, scale: [900000, 1, 900000], components: [BoxCollider: {}]}\n",
         ":2:5: @Field makes the walkable mesh too large"},
    };
    for (const Case& c : cases) {
        const std::string file = write(c.file, c.text);
        const GameRun r = runGame("--headless --scene " + file + " --frames 1");
        EXPECT_EQ(r.status, 2) << c.file;
        // The path must stand directly before the place, exactly as it was given on the command
        // line.
        EXPECT_NE(r.output.find(file + c.message), std::string::npos) << r.output;
    }
}

TEST_F(HeadlessRun, AMissingSceneAndABadCommandLineExitTwo) {
    for (const std::string& arguments :
         {std::string("--scene NoSuchScene --frames 1"), std::string("--frames many"),
          std::string("--bogus"),
          // A frame time this small would never reach the end of the run.
          std::string("--dt 1e-40 --seconds 1"), std::string("--dt nan --frames 1"),
          // A path longer than the system allows is a missing scene, said as one.
          "--frames 1 --scene " + std::string(5000, 'x') + ".yaml"}) {
        const GameRun r = runGame("--headless " + arguments);
        EXPECT_EQ(r.status, 2) << arguments << "\n" << r.output;
        // The status alone would not show why the run ended, so the general "cannot start" message
        // must be absent as well.
        EXPECT_EQ(r.output.find("cannot start"), std::string::npos) << r.output;
    }
}

// What the run was asked to write and could not write is a failed run.
TEST_F(HeadlessRun, AnOutputThatCannotBeWrittenExitsTwo) {
    // The first two paths lie in folders that do not exist, so opening the file fails. /dev/full
    // opens normally and fails on writing with "no space left", so the result of the writes has to
    // be checked too.
    for (const std::string& output :
         {"--screenshot " + (dir / "no" / "such" / "folder.png").string(),
          "--audio-out " + (dir / "no" / "such" / "folder.wav").string(),
          std::string("--audio-out /dev/full")}) {
        const GameRun r = runGame("--headless --scene Empty --frames 30 " + output);
        EXPECT_EQ(r.status, 2) << output << "\n" << r.output;
    }
}

TEST_F(HeadlessRun, PrintShowsTagsAndStateAfterTheRun) {
    // The door is inactive, yet a query that starts with @ must still reach it.
    const std::string file =
        write("scene.yaml", "objects:\n  - name: Door\n    tag: doorLocked\n    active: false\n");
    const GameRun r = runGame("--headless --scene " + file +
                              " --seconds 0.5 --print @Door:tag --print @Door:active");
    EXPECT_EQ(r.status, 0) << r.output;
    // The two lines are matched as one string, so they must follow each other in the order of the
    // --print options.
    EXPECT_NE(r.output.find("@Door:tag = doorLocked\n@Door:active = false"), std::string::npos)
        << r.output;
}

// The door swings for 0.8 s and its sound plays on: at each moment, in time order
// whatever the order given, what the clip, the source, a turn and the clock are.
TEST_F(HeadlessRun, PrintAtShowsValuesAtTheirMomentsInTimeOrder) {
    const std::string file = write("swing.yaml", R"(objects:
  - name: Post
    rotation: [0, 90, 0]
  - name: Door
    components:
      - Animation: {clip: dooropen}
      - AudioSource: {clip: door_open, loop: true}
)");
    // The moments are given as 0.9, 0.5 and 0 and must come out sorted. The three queries at 0.5
    // keep the order of the command line, and the plain --print comes last, after the run. At 0.9
    // s the clip is over, so its query gives null.
    const GameRun r = runGame(
        "--headless --scene " + file + " --seconds 1" + " --print-at 0.9 @Door:Animation.playing" +
        " --print-at 0.5 @Door:Animation.playing" + " --print-at 0.5 @Door:AudioSource.playing" +
        " --print-at 0.5 @Post:rotation --print-at 0 time.scale" + " --print scene");
    EXPECT_EQ(r.status, 0) << r.output;
    // The last line shows that a scene loaded from a file goes by the file's name without its
    // extension: swing.yaml is swing.
    EXPECT_NE(r.output.find("at 0: time.scale = 1\n"
                            "at 0.5: @Door:Animation.playing = dooropen\n"
                            "at 0.5: @Door:AudioSource.playing = true\n"
                            "at 0.5: @Post:rotation = [0, 90, 0]\n"
                            "at 0.9: @Door:Animation.playing = null\n"
                            "scene = swing\n"),
              std::string::npos)
        << r.output;
}

// A moment the run never reaches, or a query with nothing to show, is a failed check.
TEST_F(HeadlessRun, PrintAtPastTheEndOrOfNothingExitsTwo) {
    // In turn: a moment after the one-second run has ended, an object that does not exist, a time
    // that is no number, and a time with no query after it.
    for (const char* tail : {" --print-at 2 scene", " --print-at 0.5 @Nobody:tag",
                             " --print-at soon scene", " --print-at 1"}) {
        const GameRun r = runGame(std::string("--headless --scene Empty --seconds 1") + tail);
        EXPECT_EQ(r.status, 2) << tail << ": " << r.output;
    }
}

}  // namespace
