#pragma once
// The command line, which outside checks rely on: keep it stable and in the README.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// --print-at SECONDS WHAT: `what` printed after the first frame that brings the run's
// clock to `seconds`; `when` is the seconds as given, so that the line names them alike.
struct TimedPrint {
    double seconds = 0;
    std::string when;
    std::string what;
};

struct RunOptions {
    bool headless = false;
    std::string scene;                  // empty: the scene at index 0
    std::optional<long> frames;         // stop after so many frames
    std::optional<double> seconds;      // or after so many seconds of frame time
    float dt = 1.0f / 60.0f;            // frame time of a headless run
    std::optional<std::uint64_t> seed;  // repeatable random numbers
    std::string inputScript;            // scripted touches and keys
    std::vector<std::string> prints;    // "@Path:Class.field" to print after the run
    std::vector<TimedPrint> printsAt;   // and during it, in time order
    bool log = false;                   // debug lines to stderr
    std::string screenshot;             // PNG written at the end of the run
    std::string difficulty;             // easy, medium or hard
    std::string ads;                    // fill, nofill, loadfail or showfail
    std::string prefsDir;               // where preferences live
    std::string audioOut;               // WAV file that receives the mix of the run
    int width = 1280;                   // the window, or a headless run's screen
    int height = 720;
    int safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;  // pixels, see App
    std::optional<int> renderScalePercent;  // the scene's scale, whatever the settings say
};

struct ParsedOptions {
    RunOptions options;
    std::string error;  // set when the command line is wrong
    bool help = false;
};

ParsedOptions parseOptions(int argc, const char* const* argv);
std::string usage();

}  // namespace velmora
