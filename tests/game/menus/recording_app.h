#pragma once
// An application that writes down the addresses it is asked to open instead of
// starting a browser.

#include <string>
#include <vector>

#include "engine/app.h"

namespace velmora::testing {

class RecordingApp : public App {
  public:
    std::vector<std::string> opened;
    bool quitAsked = false;

    void quit() override { quitAsked = true; }
    bool quitRequested() const override { return quitAsked; }
    bool openURL(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    int screenWidth() const override { return 1280; }
    int screenHeight() const override { return 720; }
    int refreshRate() const override { return 60; }
    int vSyncCount() const override { return 1; }
    void setVSyncCount(int) override {}
};

// Installs one into the engine and hands it back.
inline RecordingApp& recordApp(Engine& engine) {
    auto app = std::make_unique<RecordingApp>();
    RecordingApp& kept = *app;
    engine.install(std::move(app));
    return kept;
}

}  // namespace velmora::testing
