#pragma once
// A headless test engine that draws: an offscreen OpenGL context, or a hidden window
// on an Xvfb started for the test when the offscreen driver has no context to give.

#include <sys/types.h>

#include <memory>
#include <string>

#include "engine/render.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {

class DrawingEngine {
  public:
    DrawingEngine();
    ~DrawingEngine();

    // Null when no context could be made; `whyNot` then says why, for GTEST_SKIP.
    TestEngine* get() const { return engine_.get(); }
    const std::string& whyNot() const { return whyNot_; }

  private:
    bool startXvfb();
    std::unique_ptr<TestEngine> engine_;
    std::string whyNot_;
    pid_t xvfb_ = 0;
};

// The start of a scene: no ambient light, and the main camera at the origin looking
// along +z. A test adds its own objects below.
inline constexpr char kDarkSceneWithEye[] = R"(objects:
  - name: Settings
    components: [RenderSettings: {ambientLight: [0, 0, 0]}]
  - name: Eye
    tag: MainCamera
    components: [Camera: {}]
)";

// The picture the renderer draws now; fails the test when it cannot.
Texture capture(Engine& engine);

struct Rgb {
    int r, g, b;
    int brightness() const { return (r + g + b) / 3; }
};
// The pixel at (x, y) counted from the top left.
Rgb pixel(const Texture& picture, int x, int y);
// Mean brightness of the picture, 0..255.
double meanBrightness(const Texture& picture);

}  // namespace velmora::testing
