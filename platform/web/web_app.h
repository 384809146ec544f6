#pragma once
// The application around the game in a browser tab: the canvas, the pages it opens,
// quitting (the loop stops and the page says so), and the frame rate, which the
// browser's refresh drives.

#include <memory>
#include <string>

#include "engine/app.h"
#include "platform/web/web_canvas.h"

namespace velmora {

class WebApp : public App {
  public:
    WebApp(Log& log, std::shared_ptr<WebCanvas> canvas);

    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    // Opens the address in a new tab, without handing the game's page to it.
    bool openURL(const std::string& address) override;
    int screenWidth() const override;
    int screenHeight() const override;
    // Browsers do not tell the display's rate; nearly every phone's is 60 Hz.
    int refreshRate() const override { return 60; }
    int vSyncCount() const override { return vSyncCount_; }
    // Takes effect on the browser's frame loop once it runs.
    void setVSyncCount(int count) override;

    const std::shared_ptr<WebCanvas>& canvas() const { return canvas_; }

  private:
    Log& log_;
    std::shared_ptr<WebCanvas> canvas_;
    bool quitRequested_ = false;
    int vSyncCount_ = 1;
};

}  // namespace velmora
