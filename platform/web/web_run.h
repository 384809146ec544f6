#pragma once
// The game in a browser tab: the frame loop is the browser's (one call per refresh),
// not ours, so the run is an object that the page calls back each frame.

#include <memory>
#include <sstream>

#include "engine/engine.h"
#include "platform/app/options.h"
#include "platform/app/run.h"

namespace velmora {

class WebRun {
  public:
    // Starts the engine and its first scene; false once the page has been told why not.
    bool start(const RunOptions& options, const RegisterComponents& registerGame);
    // Hands the frames to the browser; returns at once.
    void runFrames();
    // A value the page asks for, as --print writes it (`@Path:Class.field`).
    std::string inspect(const std::string& query) const;
    // Where the page shows an object, in CSS pixels from the canvas's top left: the
    // middle of an on-screen control, or where the main camera sees a thing of the
    // world. Empty when there is no such object.
    std::string whereShown(const std::string& path) const;

  private:
    static void frameCallback(void* self);
    void frame();
    // After the last frame asked for, or when the game quits.
    void stop();
    // Browsers name a reload's stall and the tab's rest as one long frame; the game
    // takes no step longer than this.
    static constexpr double kLongestStep = 0.1;

    // Hands what the run printed to the browser's console.
    void passOnPrinted();

    RunOptions options_;
    std::unique_ptr<Engine> engine_;
    std::ostringstream printed_, problems_;
    std::unique_ptr<RunProgress> progress_;
    double lastFrameTime_ = 0;
};

}  // namespace velmora
