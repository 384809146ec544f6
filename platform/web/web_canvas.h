#pragma once
// The page's canvas with its WebGL 2 context. Its drawing buffer follows the canvas's
// size on the page times the screen's pixel ratio, so that a phone draws sharp.

#include <emscripten/html5.h>

#include <string>

#include "platform/render/render_surface.h"

namespace velmora {

class WebCanvas : public RenderSurface {
  public:
    // A phone's screen of three or more pixels a point would be filled at a cost its
    // graphics chip rarely has to spare; two look as sharp at arm's length.
    static constexpr double kMaxPixelRatio = 2.0;

    // Throws std::runtime_error when the page has no such canvas or no WebGL 2.
    explicit WebCanvas(std::string selector = "#canvas");
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    bool visible() const override { return true; }
    // The browser shows what was drawn when the frame's callback returns.
    void swapBuffers() override {}
    void makeCurrent() override;

    // Sizes the drawing buffer to the canvas as the page lays it out now.
    void fitToPage();
    // Drawing-buffer pixels per CSS pixel, for placing touches.
    double pixelRatio() const { return pixelRatio_; }
    const std::string& selector() const { return selector_; }

  private:
    std::string selector_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    int width_ = 1;
    int height_ = 1;
    double pixelRatio_ = 1;
};

}  // namespace velmora
