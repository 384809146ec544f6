/*
 * Runs the game from the browser's callbacks instead of a loop of its own. A successful start
 * fills engine_ and progress_, which the other methods dereference unchecked, so it comes first;
 * runFrames then registers the callback, and each call steps the engine, empties the two text
 * streams to the console and tells the page which frame it is. The last frame cancels the loop but
 * keeps the engine.
 */
#include "platform/web/web_run.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "engine/app.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "platform/app/print_query.h"
#include "platform/prefs/file_prefs.h"
#include "platform/web/web_app.h"

namespace velmora {

namespace {

// The page (index.html) shows a message over the canvas: a failure, or the game closed.
void tellPage(const char* hook, const std::string& text) {
    // The hook is looked up at the moment of the call, and a page that does not define it is
    // passed over.
    EM_ASM(
        {
            if (Module[UTF8ToString($0)]) Module[UTF8ToString($0)](UTF8ToString($1));
        },
        hook, text.c_str());
}

// Preferences live in the browser's IndexedDB, copied to and from the file system that
// the game writes: every change is copied out at once.
void keepPrefsInBrowserStorage(Engine& engine) {
    // Only file preferences need the copying; with another kind nothing is hooked up.
    auto* prefs = dynamic_cast<FilePrefs*>(&engine.prefs());
    if (!prefs) return;
    prefs->onWritten([] {
        EM_ASM({
            FS.syncfs(
                false, function(error) {
                    // The copy ends later, after the write has returned, so a failure can only be
                    // reported here.
                    if (error)
                        console.warn("preferences: the browser's storage refused them:", error);
                });
        });
    });
}

}  // namespace

bool WebRun::start(const RunOptions& options, const RegisterComponents& registerGame) {
    options_ = options;
    std::ostringstream err;
    engine_ = startRun(options_, registerGame, err);
    if (!engine_) {
        std::cerr << err.str();
        tellPage("onGameFailed", err.str());
        return false;
    }
    keepPrefsInBrowserStorage(*engine_);
    progress_ = std::make_unique<RunProgress>(*engine_, options_, printed_, problems_);
    return true;
}

void WebRun::runFrames() {
    // Without this the first step would be measured from 0 and come out as the full kLongestStep.
    lastFrameTime_ = emscripten_get_now() / 1000.0;
    // Not simulating an endless loop: main returns, and this object, which main does
    // not own, goes on being called.
    emscripten_set_main_loop_arg(frameCallback, this, 0, EM_FALSE);
    // Sets the count to its own value again, now that a loop exists: Emscripten takes frame timing
    // only for a registered main loop.
    engine_->app().setVSyncCount(engine_->app().vSyncCount());
}

void WebRun::frameCallback(void* self) {
    static_cast<WebRun*>(self)->frame();
}

void WebRun::frame() {
    const double now = emscripten_get_now() / 1000.0;
    // After 5 s away the game steps 0.1 s; the other 4.9 s are dropped, since lastFrameTime_ moves
    // on to now.
    const auto dt = static_cast<float>(std::min(now - lastFrameTime_, kLongestStep));
    lastFrameTime_ = now;
    dynamic_cast<WebApp&>(engine_->app()).canvas()->fitToPage();
    engine_->frame(dt);
    progress_->frameDone(dt);
    passOnPrinted();
    EM_ASM(
        {
            if (Module.onGameFrame) Module.onGameFrame($0, UTF8ToString($1));
        },
        static_cast<double>(engine_->time().frameCount()), engine_->scene().name().c_str());
    if (progress_->finished() || engine_->app().quitRequested()) stop();
}

void WebRun::stop() {
    emscripten_cancel_main_loop();
    const int status = progress_->finish();
    // Must be read before passOnPrinted empties both streams. The frame has already emptied them
    // once, so this is only the text written since.
    const std::string said = (status == 0 ? printed_ : problems_).str();
    passOnPrinted();
    tellPage("onGameStopped", said);
}

void WebRun::passOnPrinted() {
    std::cout << printed_.str() << std::flush;
    std::cerr << problems_.str() << std::flush;
    printed_.str("");
    problems_.str("");
}

std::string WebRun::whereShown(const std::string& path) const {
    Ref<GameObject> object = engine_->scene().findPath(path);
    if (!object) return "";
    Vec2 pixels;
    if (auto frame = rectFrameOf(*object)) {
        const ScreenRect area = frame->screenRect();
        pixels = (area.min + area.max) * 0.5f;
    } else {
        const Vec3 seen =
            camera::main(engine_->scene()).worldToScreenPoint(object->transform().position());
        pixels = {seen.x, seen.y};
    }
    const WebCanvas& canvas = *dynamic_cast<WebApp&>(engine_->app()).canvas();
    const double ratio = canvas.pixelRatio();
    // Turns the y axis over, then scales: at height 1200 and ratio 2, a pixel y of 300 gives (1200
    // - 300) / 2 = 450.
    return std::to_string(pixels.x / ratio) + " " +
           std::to_string((canvas.pixelHeight() - pixels.y) / ratio);
}

std::string WebRun::inspect(const std::string& query) const {
    std::string error;
    // Qualified, because the member of the same name hides the free function.
    auto value = velmora::inspect(*engine_, query, error);
    return value ? *value : "error: " + error;
}

}  // namespace velmora
