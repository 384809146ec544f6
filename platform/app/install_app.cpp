#include "engine/app.h"
#include "platform/app/install.h"

namespace velmora {

namespace {
class DesktopApp : public App {
public:
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }

private:
    bool quit_ = false;
};
}  // namespace

void installApp(Engine& engine, const RunOptions&) { engine.install(std::make_unique<DesktopApp>()); }

}  // namespace velmora
