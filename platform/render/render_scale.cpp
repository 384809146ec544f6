#include "engine/render_scale.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// A level's first frames compile shaders and upload pictures.
constexpr int kFramesSkippedAfterLoad = 20;
// Shares of the frame's budget: above the first the frames are too slow; a drop aims at
// the second, and a step up is taken only when the frames would stay below the third
// after it, so that a scale that has just been left is not at once taken again.
constexpr float kTooSlow = 0.9f;
constexpr float kAimAfterDrop = 0.75f;
constexpr float kRoomToClimb = 0.75f;
// Seconds of room before each step up.
constexpr float kClimbAfter = 2;
// How long a scale found too slow is left alone, doubled each time it fails again.
constexpr float kFirstRest = 15;
constexpr float kLongestRest = 120;
constexpr int kFullPercent = 100;

// The scene's pixels are most of a frame's work, and their count goes with the square of
// the scale; what does not shrink with them makes the estimate err on the side of caution.
float workAt(float work, int fromPercent, int toPercent) {
    const float ratio = static_cast<float>(toPercent) / static_cast<float>(fromPercent);
    return work * ratio * ratio;
}
}  // namespace

AutoRenderScale::AutoRenderScale(int startPercent)
    : percent_(std::clamp(startPercent, kLowestPercent, kFullPercent)) {
    restart();
}

void AutoRenderScale::restart() {
    counted_ = 0;
    roomyFor_ = 0;
    framesToSkip_ = kFramesSkippedAfterLoad;
}

void AutoRenderScale::frameDrawn(float work, float budget, float elapsed) {
    if (!(budget > 0) || !std::isfinite(work)) return;
    sinceTooSlow_ += elapsed;
    if (framesToSkip_ > 0) {
        --framesToSkip_;
        return;
    }
    recent_[counted_++ % kWindow] = work;
    if (counted_ < kWindow) return;
    const float typical = typicalWork();
    if (typical > kTooSlow * budget) {
        drop(typical, budget);
    } else {
        climbIfRoomy(typical, budget, elapsed);
    }
}

float AutoRenderScale::typicalWork() const {
    std::array<float, kWindow> sorted = recent_;
    std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
    return sorted[kWindow / 2];
}

void AutoRenderScale::change(int percent) {
    percent_ = percent;
    counted_ = 0;
    roomyFor_ = 0;
}

void AutoRenderScale::drop(float typical, float budget) {
    if (percent_ <= kLowestPercent) return;
    const bool failedAgain = tooSlow_ != 0 && percent_ >= tooSlow_;
    leftAloneFor_ = failedAgain ? std::min(leftAloneFor_ * 2, kLongestRest) : kFirstRest;
    tooSlow_ = percent_;
    sinceTooSlow_ = 0;
    // As far down as the overrun asks, in whole steps, and at least one.
    const float aim = static_cast<float>(percent_) * std::sqrt(kAimAfterDrop * budget / typical);
    const int steps = static_cast<int>(std::floor(aim / kStepPercent));
    change(std::clamp(steps * kStepPercent, kLowestPercent, percent_ - kStepPercent));
}

void AutoRenderScale::climbIfRoomy(float typical, float budget, float elapsed) {
    const int next = std::min(percent_ + kStepPercent, kFullPercent);
    const bool roomy =
        next > percent_ && mayTry(next) && workAt(typical, percent_, next) <= kRoomToClimb * budget;
    roomyFor_ = roomy ? roomyFor_ + elapsed : 0;
    if (roomyFor_ >= kClimbAfter) change(next);
}

bool AutoRenderScale::mayTry(int percent) const {
    return tooSlow_ == 0 || percent < tooSlow_ || sinceTooSlow_ >= leftAloneFor_;
}

}  // namespace velmora
