#include "engine/app.h"
#include "platform/app/install.h"

namespace velmora {

namespace {
class DesktopApp : public App {
public:
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    bool openURL(const std::string&) override { return false; }
    int screenWidth() const override { return 1280; }
    int screenHeight() const override { return 720; }
    int refreshRate() const override { return 60; }
    int vSyncCount() const override { return vSync_; }
    void setVSyncCount(int count) override { vSync_ = count; }

private:
    bool quit_ = false;
    int vSync_ = 1;
};
}  // namespace

void installApp(Engine& engine, const RunOptions&) { engine.install(std::make_unique<DesktopApp>()); }

}  // namespace velmora
