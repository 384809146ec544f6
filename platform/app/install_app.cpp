#include "platform/app/install.h"
#include "platform/app/sdl_app.h"

namespace velmora {

void installApp(Engine& engine, const RunOptions& options) {
    std::shared_ptr<SdlWindow> window;
    // Headless runs open nothing unless they must draw a picture, and then offscreen.
    if (!options.headless) {
        window = std::make_shared<SdlWindow>(
            WindowOptions{.width = options.width, .height = options.height});
    } else if (!options.screenshot.empty()) {
        window = std::make_shared<SdlWindow>(
            WindowOptions{.visible = false, .width = options.width, .height = options.height});
    }
    // A headless run is a test or a check: a browser opening on the machine would be
    // neither, so its addresses only go to the log.
    auto app = options.headless ? std::make_unique<SystemApp>(engine.log(), std::move(window), "")
                                : std::make_unique<SystemApp>(engine.log(), std::move(window));
    app->setHeadlessScreen(options.width, options.height);
    app->setSafeAreaInsets(
        {options.safeLeft, options.safeTop, options.safeRight, options.safeBottom});
    engine.install(std::move(app));
}

std::shared_ptr<RenderSurface> renderSurface(const Engine& engine) {
    const auto* app = dynamic_cast<const SystemApp*>(&engine.app());
    return app ? app->window() : nullptr;
}

}  // namespace velmora
