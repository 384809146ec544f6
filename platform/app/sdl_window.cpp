/*
 * Opens an SDL window with its OpenGL context and answers for its size, scale and refresh rate.
 * The constructor tries one video driver after another through tryOpen, which starts SDL's video
 * and calls open. Each step that fails undoes what came before it, because the destructor does not
 * run for an object whose constructor throws. The sizes are asked of SDL at each call, so they
 * follow a resize.
 */
#include "platform/app/sdl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

namespace velmora {

namespace {

constexpr int kFallbackRefreshRate = 60;

// Must be called straight after the failing call, since a later SDL call may replace the error
// text.
std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// SDL reads these attributes when a window and its context are created, so they have to be set
// before SDL_CreateWindow.
void askForCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : visible_(options.visible) {
    // Pictures need no display: the offscreen driver draws through EGL alone. Where it
    // cannot, a hidden window on the usual driver (an X server, Xvfb) does the same.
    std::vector<const char*> drivers = {nullptr};
    // A hidden window thus has two attempts, a visible one only SDL's own choice.
    if (!options.visible) drivers.insert(drivers.begin(), "offscreen");
    std::string failures;
    for (const char* driver : drivers) {
        if (tryOpen(driver, options, failures)) return;
    }
    throw std::runtime_error(failures);
}

bool SdlWindow::tryOpen(const char* driver, const WindowOptions& options, std::string& failures) {
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint matters only while video starts; resetting it keeps the next attempt from
    // inheriting this driver.
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const std::string on = driver ? std::string(" (") + driver + ")" : "";
    if (!failures.empty()) failures += "; ";
    if (!initialised) {
        failures += sdlError("cannot start SDL video" + on);
        return false;
    }
    try {
        open(options);
        // Reasons from an earlier driver no longer matter once one works.
        failures.clear();
        return true;
    } catch (const std::runtime_error& e) {
        failures += e.what() + on;
        // Balances the successful start above, so the next driver begins with video shut down by
        // this attempt.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
}

void SdlWindow::open(const WindowOptions& options) {
    askForCoreContext();
    const Uint32 flags =
        SDL_WINDOW_OPENGL |
        (options.visible ? SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI
                         : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) throw std::runtime_error(sdlError("cannot open a window"));
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The text is taken before the window is destroyed, as that call may change SDL's error.
        const std::string error = sdlError("cannot make an OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        throw std::runtime_error(error);
    }
    SDL_GL_MakeCurrent(window_, context_);
}

SdlWindow::~SdlWindow() {
    // Reverse order of creation: the context goes before its window, and video last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::pixelWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return width;
}

int SdlWindow::pixelHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return height;
}

float SdlWindow::pixelsPerPoint() const {
    int points = 0, height = 0;
    SDL_GetWindowSize(window_, &points, &height);
    // A window 1280 points wide with 2560 pixels gives 2. A width of 0 gives 1 instead of a
    // division by zero.
    return points > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(points) : 1.0f;
}

void SdlWindow::swapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::makeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it does not know it, so that counts as a failure too.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kFallbackRefreshRate;
    }
    return mode.refresh_rate;
}

bool SdlWindow::setSwapInterval(int interval) {
    // The swap interval belongs to the current context, so this window's must be current first.
    makeCurrent();
    return SDL_GL_SetSwapInterval(interval) == 0;
}

}  // namespace velmora
