#include "platform/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmora {

WebCanvas::WebCanvas(std::string selector) : selector_(std::move(selector)) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // With depth the scene is drawn straight onto the canvas at full scale, as in a
    // window, instead of into a picture of its own copied over, a pass over the whole
    // screen. Where a browser gives no depth the copy stays, which a multisampled canvas
    // would refuse; a see-through one would show the page behind the game.
    attributes.antialias = false;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(selector_.c_str(), &attributes);
    if (context_ <= 0) {
        throw std::runtime_error("no WebGL 2 on the canvas " + selector_ + " (error " +
                                 std::to_string(context_) + ")");
    }
    makeCurrent();
    fitToPage();
}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(context_);
}

void WebCanvas::makeCurrent() {
    if (emscripten_webgl_get_current_context() != context_) {
        emscripten_webgl_make_context_current(context_);
    }
}

void WebCanvas::fitToPage() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    pixelRatio_ = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    emscripten_set_canvas_element_size(selector_.c_str(), width_, height_);
}

}  // namespace velmora
