#pragma once
// The game's main loop, with a window or headless.

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "platform/app/options.h"

namespace velmora {

using RegisterComponents = std::function<void(ComponentRegistry&)>;

// Exit status: 0 after a run, 2 for a bad command line or a missing or bad scene.
int run(const RunOptions& options, const RegisterComponents& registerGame, std::ostream& out,
        std::ostream& err);

// The pieces of a run, for a loop that the platform drives (a browser's frames): the
// engine with its first scene loaded, or nothing once `err` says why (status 2).
std::unique_ptr<Engine> startRun(const RunOptions& options, const RegisterComponents& registerGame,
                                 std::ostream& err);

// Follows a run's frames: prints the values asked for at their moments, tells when the
// frames or seconds asked for are done, and after the last frame writes the screenshot
// and the values asked for at the end.
class RunProgress {
  public:
    RunProgress(Engine& engine, const RunOptions& options, std::ostream& out, std::ostream& err);
    void frameDone(float dt);
    bool finished() const;
    // The exit status of the run.
    int finish();

  private:
    Engine& engine_;
    const RunOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<TimedPrint>::const_iterator nextPrint_;
    long frames_ = 0;
    double seconds_ = 0;
    int status_ = 0;
};

}  // namespace velmora
