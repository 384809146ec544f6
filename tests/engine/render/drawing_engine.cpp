/*
 * Gives tests an engine that can draw, and reads the pictures it makes. The constructor first
 * tries for an offscreen context; if that fails and no display is set, it starts an Xvfb, points
 * DISPLAY at it and tries once more. When nothing works the engine stays null and the reason is
 * kept for the test to skip with.
 */
#include "tests/engine/render/drawing_engine.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/render.h"

extern char** environ;

namespace velmora::testing {

namespace {

// Turns a failed start into null and the exception's text, so the caller can try another way.
std::unique_ptr<TestEngine> tryMaking(std::string& error) {
    RunOptions options = headlessOptions();
    // Asking for a picture is what gives a headless run its offscreen context.
    options.screenshot = "picture.png";
    try {
        return std::make_unique<TestEngine>(options);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

DrawingEngine::DrawingEngine() {
    std::string error;
    engine_ = tryMaking(error);
    if (engine_) return;
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset. With a display named, no server is started, and the
    // message carries the first try's error.
    if ((display && *display) || !startXvfb()) {
        whyNot_ = "no OpenGL 3.3 context offscreen nor on a display: " + error;
        return;
    }
    engine_ = tryMaking(error);
    if (!engine_) whyNot_ = "no OpenGL 3.3 context offscreen nor under Xvfb: " + error;
}

DrawingEngine::~DrawingEngine() {
    // The engine goes before the server its window may live on.
    engine_.reset();
    if (xvfb_ > 0) {
        // The check above matters: kill with pid 0 would signal the whole process group. Waiting
        // afterwards reaps the child.
        kill(xvfb_, SIGTERM);
        waitpid(xvfb_, nullptr, 0);
    }
}

bool DrawingEngine::startXvfb() {
    // Displays 90 to 589, so that test processes running side by side tend to differ: pid 1234
    // gives :324.
    const std::string number = std::to_string(90 + getpid() % 500);
    std::string program = "Xvfb", display = ":" + number, screen = "-screen", zero = "0",
                size = "1280x720x24", noTcp = "-nolisten", tcp = "tcp";
    char* const argv[] = {program.data(), display.data(), screen.data(), zero.data(),
                          size.data(),    noTcp.data(),   tcp.data(),    nullptr};
    if (posix_spawnp(&xvfb_, "Xvfb", nullptr, nullptr, argv, environ) != 0) return false;
    const std::filesystem::path socket = "/tmp/.X11-unix/X" + number;
    // The socket shows that the server is up; this waits at most 100 x 50 ms, about five seconds.
    for (int tries = 0; tries < 100 && !std::filesystem::exists(socket); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!std::filesystem::exists(socket)) return false;
    setenv("DISPLAY", display.c_str(), 1);
    return true;
}

Texture capture(Engine& engine) {
    Texture picture;
    EXPECT_TRUE(engine.render().capture(picture)) << "the renderer drew nothing";
    return picture;
}

Rgb pixel(const Texture& picture, int x, int y) {
    // Four bytes a pixel, row by row: (10, 2) in a picture 1280 wide starts at (2 * 1280 + 10) * 4
    // = 10280. The point must lie inside the picture.
    const size_t at = (static_cast<size_t>(y) * picture.width + x) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]};
}

double meanBrightness(const Texture& picture) {
    double sum = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        sum += (picture.rgba[i] + picture.rgba[i + 1] + picture.rgba[i + 2]) / 3.0;
    }
    return picture.rgba.empty() ? 0 : sum / static_cast<double>(picture.rgba.size() / 4);
}

}  // namespace velmora::testing
