#pragma once
// The SDL window with its OpenGL 3.3 core context. A hidden one on SDL's offscreen
// driver (EGL, no display needed) serves runs that only write pictures.

#include <string>

#include "platform/render/render_surface.h"

struct SDL_Window;

namespace velmora {

struct WindowOptions {
    bool visible = true;  // false: offscreen, for pictures only
    int width = 1280;
    int height = 720;
    std::string title = "Velmora";
};

class SdlWindow : public RenderSurface {
  public:
    // Throws std::runtime_error saying what could not be made.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    int pixelWidth() const override;
    int pixelHeight() const override;
    bool visible() const override { return visible_; }
    void swapBuffers() override;
    void makeCurrent() override;

    // Window coordinates (as events give them) to screen pixels from the bottom left.
    float pixelsPerPoint() const;
    // Hertz of the display the window is on; 60 when the display does not say.
    int refreshRate() const;
    // 0 off, 1 every refresh, 2 every second one. False when the driver refuses.
    bool setSwapInterval(int interval);

  private:
    // Starts video on `driver` (nullptr: SDL's choice) and opens the window there;
    // false with the reason added to `failures` when either fails.
    bool tryOpen(const char* driver, const WindowOptions& options, std::string& failures);
    void open(const WindowOptions& options);
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool visible_;
};

}  // namespace velmora
