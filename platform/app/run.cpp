#include "platform/app/run.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "engine/app.h"
#include "engine/render.h"
#include "platform/app/install.h"
#include "platform/app/print_query.h"
#include "platform/audio/audio_service.h"
#include "platform/scenefile/file_scene_manager.h"

namespace velmora {

namespace {

// Frames a second a window runs at: the target frame rate when the game sets one,
// otherwise the display's rate, which a display without a real refresh (Xvfb) would
// not hold the loop to.
int pacedFrameRate(Engine& engine) {
    const int target = engine.time().targetFrameRate();
    if (target > 0) return target;
    const App& app = engine.app();
    return app.vSyncCount() > 0 ? app.refreshRate() / app.vSyncCount() : 0;
}

// Frame time of a windowed run: real time, paced to the frame rate. The first frame is
// not held back: nothing came before it to keep time with, and the player has waited
// for the window and the scene already.
class FramePacer {
  public:
    float next(int framesPerSecond) {
        using Clock = std::chrono::steady_clock;
        if (!last_) {
            last_ = Clock::now();
            return 1.0f / static_cast<float>(framesPerSecond > 0 ? framesPerSecond : 60);
        }
        if (framesPerSecond > 0) {
            const auto due = *last_ + std::chrono::duration<double>(1.0 / framesPerSecond);
            std::this_thread::sleep_until(due);
        }
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - *last_).count();
        last_ = now;
        // A stall (window dragged, machine asleep) is not replayed as one huge step.
        return std::min(dt, 0.1f);
    }

  private:
    std::optional<std::chrono::steady_clock::time_point> last_;
};

// "WHAT = value" on `out`, or the reason it has none on `err`; false for the latter.
bool printQuery(Engine& engine, const std::string& query, const std::string& prefix,
                std::ostream& out, std::ostream& err) {
    std::string error;
    if (auto value = inspect(engine, query, error)) {
        out << prefix << query << " = " << *value << "\n";
        return true;
    }
    err << prefix << error << "\n";
    return false;
}

}  // namespace

std::unique_ptr<Engine> startRun(const RunOptions& options, const RegisterComponents& registerGame,
                                 std::ostream& err) {
    try {
        auto engine = makeEngine(options);
        registerGame(engine->registry());
        auto& scenes = static_cast<FileSceneManager&>(engine->scenes());
        if (!options.scene.empty()) {
            scenes.loadNow(options.scene);
        } else if (scenes.count() > 0) {
            scenes.loadNow(scenes.nameAt(0));
        } else {
            err << "no scenes listed in assets/scenes/scenes.yaml\n";
            return nullptr;
        }
        return engine;
    } catch (const SceneFileError& e) {
        err << e.what() << "\n";
    } catch (const std::exception& e) {
        err << "cannot start: " << e.what() << "\n";
    }
    return nullptr;
}

RunProgress::RunProgress(Engine& engine, const RunOptions& options, std::ostream& out,
                         std::ostream& err)
    : engine_(engine),
      options_(options),
      out_(out),
      err_(err),
      nextPrint_(options.printsAt.begin()) {}

void RunProgress::frameDone(float dt) {
    ++frames_;
    seconds_ += dt;
    for (; nextPrint_ != options_.printsAt.end() && seconds_ >= nextPrint_->seconds - 1e-9;
         ++nextPrint_) {
        const std::string prefix = "at " + nextPrint_->when + ": ";
        if (!printQuery(engine_, nextPrint_->what, prefix, out_, err_)) status_ = 2;
    }
}

bool RunProgress::finished() const {
    if (options_.frames && frames_ >= *options_.frames) return true;
    // A hair of slack so that 600 frames of 1/60 s make exactly 10 seconds.
    return options_.seconds && seconds_ >= *options_.seconds - 1e-9;
}

int RunProgress::finish() {
    // A moment the run never reached has no value: saying nothing would pass for one.
    for (; nextPrint_ != options_.printsAt.end(); ++nextPrint_) {
        err_ << "at " << nextPrint_->when << ": the run ended before it\n";
        status_ = 2;
    }
    // A level that would not load is a bad scene file, though the player could go on.
    if (static_cast<FileSceneManager&>(engine_.scenes()).failedLoads() > 0) status_ = 2;
    if (!options_.screenshot.empty() && !engine_.render().saveScreenshot(options_.screenshot)) {
        status_ = 2;
    }
    std::string recordingError;
    if (!static_cast<AudioService&>(engine_.audio()).finishRecording(recordingError)) {
        err_ << recordingError << "\n";
        status_ = 2;
    }
    for (const std::string& query : options_.prints) {
        if (!printQuery(engine_, query, "", out_, err_)) status_ = 2;
    }
    return status_;
}

int run(const RunOptions& options, const RegisterComponents& registerGame, std::ostream& out,
        std::ostream& err) {
    const auto started = std::chrono::steady_clock::now();
    const std::unique_ptr<Engine> engine = startRun(options, registerGame, err);
    if (!engine) return 2;
    RunProgress progress(*engine, options, out, err);
    FramePacer pacer;
    for (bool first = true; !progress.finished(); first = false) {
        const float dt = options.headless ? options.dt : pacer.next(pacedFrameRate(*engine));
        engine->frame(dt);
        progress.frameDone(dt);
        // How long a player waits for the first picture: the window, the shaders, the scene.
        if (first) {
            const std::chrono::duration<double, std::milli> waited =
                std::chrono::steady_clock::now() - started;
            engine->log().debug("first frame after ", static_cast<int>(waited.count()), " ms");
        }
        if (engine->app().quitRequested()) break;
    }
    return progress.finish();
}

}  // namespace velmora
