/*
 * Answers questions about screen size and refresh from the window, or from set values when there
 * is none, and opens web addresses in a launcher process. openURL checks the address, starts the
 * launcher and returns without waiting for it. The pid stays in launchers_ until reapLaunchers,
 * called by later openURLs and the destructor, finds it finished.
 */
#include "platform/app/sdl_app.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/app/web_address.h"

extern char** environ;

namespace velmora {

SystemApp::SystemApp(Log& log, std::shared_ptr<SdlWindow> window, std::string browserLauncher)
    : log_(log), window_(std::move(window)), browserLauncher_(std::move(browserLauncher)) {
    setVSyncCount(vSyncCount_);
}

SystemApp::~SystemApp() {
    reapLaunchers();
}

bool SystemApp::openURL(const std::string& address) {
    if (!isWebAddress(address)) {
        log_.warning("openURL: refused \"", address, "\": only http and https addresses open");
        return false;
    }
    if (browserLauncher_.empty()) {
        log_.debug("openURL: ", address, " (no browser in this run)");
        return true;
    }
    reapLaunchers();
    // No shell stands between us and the launcher, so the address cannot run anything.
    std::string program = browserLauncher_;
    std::string argument = address;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so strerror gets that and not errno.
    const int failure = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) {
        log_.error("openURL: cannot start ", program, ": ", std::strerror(failure));
        return false;
    }
    launchers_.push_back(pid);
    return true;
}

void SystemApp::reapLaunchers() {
    // Zero means still running and is kept; a pid means just collected and -1 nothing to wait for,
    // and both are dropped. WNOHANG keeps this from blocking on an open browser.
    std::erase_if(launchers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

int SystemApp::screenWidth() const {
    return window_ ? window_->pixelWidth() : headlessWidth_;
}

int SystemApp::screenHeight() const {
    return window_ ? window_->pixelHeight() : headlessHeight_;
}

int SystemApp::refreshRate() const {
    return window_ ? window_->refreshRate() : 60;
}

void SystemApp::setVSyncCount(int count) {
    vSyncCount_ = std::clamp(count, 0, 4);
    // Offscreen pictures are never shown, so they wait for no refresh.
    if (!window_ || !window_->visible()) return;
    // A refused count of 2 to 4 falls back to 1, while vSyncCount_ keeps the count asked for.
    if (!window_->setSwapInterval(vSyncCount_) && vSyncCount_ > 1) window_->setSwapInterval(1);
}

}  // namespace velmora
