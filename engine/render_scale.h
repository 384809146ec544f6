#pragma once
// The render scale of the player's "Auto": it follows the time the renderer's frames take
// against the time a frame may take at the frame-rate cap. It drops at once, and as far
// as the overrun asks, when frames are too slow, and climbs one small step at a time,
// only after a few seconds with clear room for it, so that the picture never visibly
// pumps. A scale that proved too slow is not tried again for a while, longer each time
// it fails again, and the frames after a level load (shaders compiled, pictures uploaded)
// and single slow frames are not counted.

#include <array>
#include <cstddef>

namespace velmora {

// One frame's work as the renderer measured it, which may reach Auto frames after the
// frame itself (a graphics card's timing is read back once it is there).
struct FrameWork {
    // The longer of the graphics card's drawing and the renderer's own calls, but not
    // waiting for the display or the frame-rate cap.
    float seconds = 0;
    // The render scale the frame was drawn at.
    float scale = 1;
    // Whether a frame that came late counts as long as it took: when the card did not time
    // it. Then it was waited for, which in a browser waits for nothing, so that its drawing
    // shows only as the frame coming late; or the card was so far behind that it had every
    // timing still to answer.
    bool lateCounts = false;
};

class AutoRenderScale {
  public:
    static constexpr int kLowestPercent = 50;
    static constexpr int kStepPercent = 5;

    explicit AutoRenderScale(int startPercent = 100);

    // A level has loaded: the frames just after it are not the level's own pace.
    void restart();
    // One drawn frame: `work` is the seconds the renderer's drawing took, waiting for the
    // graphics card included, but not waiting for the display or the frame-rate cap;
    // `budget` the seconds a frame may take at the cap; `elapsed` the real seconds since
    // the frame before.
    void frameDrawn(float work, float budget, float elapsed);

    int percent() const { return percent_; }
    float scale() const { return static_cast<float>(percent_) / 100.0f; }

  private:
    // A few frames' median: one or two slow frames (a shader compiled, a picture
    // uploaded) leave it where the others are.
    static constexpr std::size_t kWindow = 7;

    float typicalWork() const;
    void change(int percent);
    void drop(float typical, float budget);
    void climbIfRoomy(float typical, float budget, float elapsed);
    bool mayTry(int percent) const;

    int percent_;
    std::array<float, kWindow> recent_{};
    std::size_t counted_ = 0;
    int framesToSkip_ = 0;
    // How long every frame has had room for the next step up.
    float roomyFor_ = 0;
    // The scale last found too slow, how long ago, and how long it is left alone.
    int tooSlow_ = 0;
    float sinceTooSlow_ = 0;
    float leftAloneFor_ = 0;
};

}  // namespace velmora
