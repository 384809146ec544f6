#include "platform/web/web_app.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/app/web_address.h"

namespace velmora {

WebApp::WebApp(Log& log, std::shared_ptr<WebCanvas> canvas)
    : log_(log), canvas_(std::move(canvas)) {}

bool WebApp::openURL(const std::string& address) {
    if (!isWebAddress(address)) {
        log_.warning("openURL: refused \"", address, "\": only http and https addresses open");
        return false;
    }
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, address.c_str());
    return true;
}

int WebApp::screenWidth() const {
    return canvas_->pixelWidth();
}

int WebApp::screenHeight() const {
    return canvas_->pixelHeight();
}

void WebApp::setVSyncCount(int count) {
    vSyncCount_ = std::clamp(count, 0, 4);
    // Refused (and harmless) until the frame loop is set up; the loop applies it then.
    // A browser draws no faster than its refresh, so 0 (no waiting) is every refresh.
    emscripten_set_main_loop_timing(EM_TIMING_RAF, std::max(vSyncCount_, 1));
}

}  // namespace velmora
