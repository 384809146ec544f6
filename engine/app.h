#pragma once
// The application around the game: quitting, the browser, the screen and frame rate.

#include <string>

#include "engine/engine.h"

namespace velmora {

class App : public Service {
  public:
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    // Opens an http or https address in the system's browser, without a shell; any
    // other address is refused with a log line. False when nothing was opened.
    virtual bool openURL(const std::string& address) = 0;
    // Size of the screen (the window, or the offscreen picture) in pixels.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // How far in from each edge of the screen a notch, a rounded corner or a system bar
    // reaches, in pixels; the interface keeps its controls inside.
    struct Insets {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    virtual Insets safeAreaInsets() const { return {}; }
    // Refresh rate of the display's current mode, in hertz.
    virtual int refreshRate() const = 0;
    virtual int vSyncCount() const = 0;
    virtual void setVSyncCount(int count) = 0;
};

}  // namespace velmora
