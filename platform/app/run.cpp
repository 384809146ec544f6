#include "platform/app/run.h"

#include <chrono>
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

bool finished(const RunOptions& o, long frames, double seconds) {
    if (o.frames && frames >= *o.frames) return true;
    // A hair of slack so that 600 frames of 1/60 s make exactly 10 seconds.
    return o.seconds && seconds >= *o.seconds - 1e-9;
}

// Frames a second a window runs at: the target frame rate when the game sets one,
// otherwise the display's rate, which a display without a real refresh (Xvfb) would
// not hold the loop to.
int pacedFrameRate(Engine& engine) {
    const int target = engine.time().targetFrameRate();
    if (target > 0) return target;
    const App& app = engine.app();
    return app.vSyncCount() > 0 ? app.refreshRate() / app.vSyncCount() : 0;
}

// Frame time of a windowed run: real time, paced to the frame rate.
class FramePacer {
  public:
    float next(int framesPerSecond) {
        using Clock = std::chrono::steady_clock;
        if (framesPerSecond > 0) {
            const auto due = last_ + std::chrono::duration<double>(1.0 / framesPerSecond);
            std::this_thread::sleep_until(due);
        }
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        // A stall (window dragged, machine asleep) is not replayed as one huge step.
        return std::min(dt, 0.1f);
    }

  private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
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

int run(const RunOptions& options, const RegisterComponents& registerGame, std::ostream& out,
        std::ostream& err) {
    std::unique_ptr<Engine> engine;
    FileSceneManager* files = nullptr;
    try {
        engine = makeEngine(options);
        registerGame(engine->registry());
        auto& scenes = static_cast<FileSceneManager&>(engine->scenes());
        files = &scenes;
        if (!options.scene.empty()) {
            scenes.loadNow(options.scene);
        } else if (scenes.count() > 0) {
            scenes.loadNow(scenes.nameAt(0));
        } else {
            err << "no scenes listed in assets/scenes/scenes.yaml\n";
            return 2;
        }
    } catch (const SceneFileError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "cannot start: " << e.what() << "\n";
        return 2;
    }

    int status = 0;
    FramePacer pacer;
    long frames = 0;
    double seconds = 0;
    auto nextPrint = options.printsAt.begin();
    while (!finished(options, frames, seconds)) {
        const float dt = options.headless ? options.dt : pacer.next(pacedFrameRate(*engine));
        engine->frame(dt);
        ++frames;
        seconds += dt;
        for (; nextPrint != options.printsAt.end() && seconds >= nextPrint->seconds - 1e-9;
             ++nextPrint) {
            const std::string prefix = "at " + nextPrint->when + ": ";
            if (!printQuery(*engine, nextPrint->what, prefix, out, err)) status = 2;
        }
        if (engine->app().quitRequested()) break;
    }
    // A moment the run never reached has no value: saying nothing would pass for one.
    for (; nextPrint != options.printsAt.end(); ++nextPrint) {
        err << "at " << nextPrint->when << ": the run ended before it\n";
        status = 2;
    }

    // A level that would not load is a bad scene file, though the player could go on.
    if (files->failedLoads() > 0) status = 2;
    if (!options.screenshot.empty() && !engine->render().saveScreenshot(options.screenshot)) {
        status = 2;
    }
    std::string recordingError;
    if (!static_cast<AudioService&>(engine->audio()).finishRecording(recordingError)) {
        err << recordingError << "\n";
        status = 2;
    }
    for (const std::string& query : options.prints) {
        if (!printQuery(*engine, query, "", out, err)) status = 2;
    }
    return status;
}

}  // namespace velmora
