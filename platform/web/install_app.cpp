/*
 * Installs a WebApp with a new canvas and later hands out that same canvas as the render surface.
 */
#include "platform/app/install.h"
#include "platform/web/web_app.h"

namespace velmora {

void installApp(Engine& engine, const RunOptions&) {
    engine.install(std::make_unique<WebApp>(engine.log(), std::make_shared<WebCanvas>()));
}

std::shared_ptr<RenderSurface> renderSurface(const Engine& engine) {
    return dynamic_cast<const WebApp&>(engine.app()).canvas();
}

}  // namespace velmora
