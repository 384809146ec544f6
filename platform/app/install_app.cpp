#include "platform/app/install.h"
#include "platform/app/sdl_app.h"

namespace velmora {

void installApp(Engine& engine, const RunOptions& options) {
    std::shared_ptr<SdlWindow> window;
    // Headless runs open nothing unless they must draw a picture, and then offscreen.
    if (!options.headless) {
        window = std::make_shared<SdlWindow>(WindowOptions{});
    } else if (!options.screenshot.empty()) {
        window = std::make_shared<SdlWindow>(WindowOptions{.visible = false,
                                                           .width = SystemApp::kHeadlessWidth,
                                                           .height = SystemApp::kHeadlessHeight});
    }
    engine.install(std::make_unique<SystemApp>(engine.log(), std::move(window)));
}

}  // namespace velmora
