/*
 * Checks input scripts from text to effect. The script helper parses text into an InputScript,
 * Player plays it into an Input frame by frame, and the play tests compare what each frame saw
 * with a written line. The parse test expects an InputScriptError that names file and line. The
 * last test goes through run() with real paths, where a script that cannot be used must give exit
 * code 2 and a message on the error stream.
 */
#include "platform/app/input_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/run.h"
#include "platform/core/backend_access.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

InputScript script(const std::string& text) {
    std::istringstream in(text);
    return InputScript::parse(in, "moves.txt");
}

// Plays a script into an Input one frame at a time and writes down what each frame saw.
struct Player {
    explicit Player(const std::string& text) : played(script(text)) {}
    std::string frame(float dt = 0.25f) {
        // The script's events go in before beginFrame, so the frame that reaches an event's time
        // already shows it; played after, each would be seen a frame late.
        played.play(input, dt);
        input.beginFrame(dt, backendKey());
        std::ostringstream seen;
        for (const Touch& t : input.touches()) {
            // In the expected lines below, phase 0 is a finger going down, 1 one that moved and 3
            // one that lifted.
            seen << "finger" << t.fingerId << " " << static_cast<int>(t.phase) << " ("
                 << t.position.x << "," << t.position.y << ") ";
        }
        if (input.getKeyDown("escape")) seen << "escape pressed ";
        if (input.getKey('w')) seen << "w held ";
        return seen.str();
    }
    InputScript played;
    Input input;
};

TEST(InputScriptPlay, EventsArriveInTheFrameThatReachesTheirTime) {
    Player p(R"(# a tap, a finger dragged by hand, keys
0.5 tap 640 360
0.75 down 1 100 100
1.0 move 1 300 100   # moved
1.25 up 1
1.25 key escape
1.5 keydown w
2.0 keyup w
)");
    EXPECT_EQ(p.frame(), "");                      // 0.25
    EXPECT_EQ(p.frame(), "finger0 0 (640,360) ");  // 0.5: began
    // At 0.75 the tap lifts by itself, a frame after it began, while finger 1 goes down: two
    // fingers in one frame.
    EXPECT_EQ(p.frame(), "finger0 3 (640,360) finger1 0 (100,100) ");
    EXPECT_EQ(p.frame(), "finger1 1 (300,100) ");                 // 1.0: moved
    EXPECT_EQ(p.frame(), "finger1 3 (300,100) escape pressed ");  // 1.25: ended where it was
    EXPECT_EQ(p.frame(), "w held ");
    EXPECT_EQ(p.frame(), "w held ");
    // Seven frames make 1.75 s, so the keyup at 2.0 is still to come.
    EXPECT_FALSE(p.played.finished());
    EXPECT_EQ(p.frame(), "");  // 2.0
    EXPECT_TRUE(p.played.finished());
}

TEST(InputScriptPlay, ADragMovesEveryFrameAndLiftsAtItsEnd) {
    // The finger goes down at 0.25 and travels for 1 s, so each frame of 0.25 s covers a quarter
    // of the way: (100, 50).
    Player p("0.25 drag 0 0 0 400 200 1\n");
    EXPECT_EQ(p.frame(), "finger0 0 (0,0) ");
    EXPECT_EQ(p.frame(), "finger0 1 (100,50) ");
    EXPECT_EQ(p.frame(), "finger0 1 (200,100) ");
    EXPECT_EQ(p.frame(), "finger0 1 (300,150) ");
    // At 1.25 the way is done, and the lift itself carries the end point; no extra move comes
    // first.
    EXPECT_EQ(p.frame(), "finger0 3 (400,200) ");
    EXPECT_TRUE(p.played.finished());
}

TEST(InputScriptPlay, SixtiethsOfASecondAddUpToTheDueFrame) {
    Player p("0.5 key escape\n");
    int frames = 0;
    while (p.frame(1.0f / 60.0f).empty()) ++frames;
    // The loop counts the 29 empty frames before the key shows. Thirty float steps of 1/60 need
    // not sum to exactly 0.5, and a sum just short of it must not push the key to frame 31.
    EXPECT_EQ(frames + 1, 30);
}

TEST(InputScriptParse, ABadLineIsNamedByFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"0 tap 1\n", "moves.txt:1: tap takes X Y"},
        {"\n# fine\nsoon tap 1 2\n", "moves.txt:3: bad time: soon"},
        {"1 tap 1 2\n0.5 tap 1 2\n", "moves.txt:2: the time goes back from 1"},
        {"-1 key w\n", "moves.txt:1: the time must not be negative"},
        {"0 jump\n", "moves.txt:1: unknown event jump"},
        {"0 key hyperspace\n", "moves.txt:1: unknown key hyperspace"},
        {"0 move 0 1 2\n", "moves.txt:1: finger 0 is not down"},
        {"0 down 0 1 2\n1 down 0 1 2\n", "moves.txt:2: finger 0 is already down"},
        {"0 down 1.5 1 2\n", "moves.txt:1: bad finger: 1.5"},
        {"0 drag 0 0 0 1 1 -2\n", "moves.txt:1: the duration must not be negative"},
        {"0\n", "moves.txt:1: expected a time and an event"},
        {"nan tap 1 2\n", "moves.txt:1: bad time: nan"},
        {"0 tap inf 2\n", "moves.txt:1: bad position: inf"},
        {"0 drag 0 0 0 1e38 1 1\n", "moves.txt:1: bad position: 1e38"},
        {"0 drag 0 0 0 1 1 nan\n", "moves.txt:1: bad duration: nan"},
    };
    for (const auto& [text, message] : cases) {
        try {
            script(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const InputScriptError& e) {
            // Only the start is compared, so a message may say more after the part given.
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
        }
    }
}

TEST(InputScriptRun, ABadScriptStopsTheRunWithExitTwo) {
    // The process id keeps test processes that run side by side from sharing a script.
    const auto file =
        std::filesystem::temp_directory_path() / ("velmora-input-" + std::to_string(::getpid()));
    std::ofstream(file) << "0 tap 10 10\n0.5 wiggle\n";
    RunOptions options = testing::headlessOptions();
    options.frames = 1;
    options.inputScript = file.string();
    std::ostringstream out, err;
    EXPECT_EQ(run(
                  options, [](ComponentRegistry&) {}, out, err),
              2);
    EXPECT_NE(err.str().find(file.string() + ":2: unknown event wiggle"), std::string::npos)
        << err.str();

    options.inputScript = file.string() + ".missing";
    // Emptied before each further run, so that a message from the last one cannot satisfy the
    // search.
    err.str("");
    EXPECT_EQ(run(
                  options, [](ComponentRegistry&) {}, out, err),
              2);
    EXPECT_NE(err.str().find(".missing: cannot read the input script"), std::string::npos)
        << err.str();

    // A folder, a FIFO and a device without end are no scripts, and are not waited on.
    const auto fifo = file.string() + ".fifo";
    // Nobody opens this FIFO for writing, so a plain blocking open for reading would hang the
    // test, and reading /dev/zero would never reach an end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& notAScript :
         {std::filesystem::temp_directory_path().string(), fifo, std::string("/dev/zero")}) {
        options.inputScript = notAScript;
        err.str("");
        EXPECT_EQ(run(
                      options, [](ComponentRegistry&) {}, out, err),
                  2)
            << notAScript;
        EXPECT_NE(err.str().find("not a regular file"), std::string::npos) << err.str();
    }
    std::filesystem::remove(fifo);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace velmora
