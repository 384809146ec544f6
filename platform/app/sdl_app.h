#pragma once
// The application around the game on a desktop: the window (when there is one), the
// browser, quitting, and the screen's size and refresh rate.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "platform/app/sdl_window.h"

namespace velmora {

class SystemApp : public App {
  public:
    // A headless run's screen unless the command line sets one; also the size of its
    // offscreen pictures.
    static constexpr int kHeadlessWidth = 1280;
    static constexpr int kHeadlessHeight = 720;

    // `window` may be empty (a headless run). `browserLauncher` is the program that
    // opens an address, found on the PATH and given the address as its one argument;
    // with none, an address is only logged.
    SystemApp(Log& log, std::shared_ptr<SdlWindow> window,
              std::string browserLauncher = "xdg-open");
    ~SystemApp() override;

    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    bool openURL(const std::string& address) override;
    int screenWidth() const override;
    int screenHeight() const override;
    int refreshRate() const override;
    int vSyncCount() const override { return vSyncCount_; }
    void setVSyncCount(int count) override;

    const std::shared_ptr<SdlWindow>& window() const { return window_; }
    // The screen a run without a window pretends to have.
    void setHeadlessScreen(int width, int height) {
        headlessWidth_ = width, headlessHeight_ = height;
    }
    Insets safeAreaInsets() const override { return safeArea_; }
    // A desktop has no notch; the command line can give it one to try layouts with.
    void setSafeAreaInsets(Insets insets) { safeArea_ = insets; }

  private:
    // Collects launchers that have finished, so none is left a zombie.
    void reapLaunchers();

    Log& log_;
    std::shared_ptr<SdlWindow> window_;
    std::string browserLauncher_;
    std::vector<pid_t> launchers_;
    bool quitRequested_ = false;
    int vSyncCount_ = 1;
    int headlessWidth_ = kHeadlessWidth;
    int headlessHeight_ = kHeadlessHeight;
    Insets safeArea_;
};

}  // namespace velmora
