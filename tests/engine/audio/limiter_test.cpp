/*
 * Runs interleaved stereo sines through PeakLimiter, which rewrites the buffer in place, and
 * measures the peaks that come out. One test holds loud mixes to the ceiling; the other follows a
 * single limiter over three buffers in a row, because the gain it has turned down must carry over
 * from one process call to the next.
 */
#include "platform/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr int kRate = 48000;

// A stereo sine of `amplitude` for `seconds`, both ears alike.
std::vector<float> sine(float amplitude, float seconds) {
    std::vector<float> out;
    // Each frame adds two floats, one per ear, so 0.5 s gives 24000 frames and 48000 floats.
    for (int i = 0; i < int(seconds * kRate); ++i) {
        const float s = amplitude * std::sin(2 * 3.14159265f * 440 * float(i) / kRate);
        out.insert(out.end(), {s, s});
    }
    return out;
}

// The bounds count floats, not frames, and a bound past the end is cut to the size.
float peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        p = std::max(p, std::abs(samples[i]));
    return p;
}

TEST(PeakLimiter, NoSampleCrossesTheCeilingHoweverLoudTheMix) {
    for (float amplitude : {0.95f, 1.5f, 4.0f, 40.0f}) {
        // A new limiter for each amplitude keeps the gain held down by one mix from colouring the
        // next.
        PeakLimiter limiter(kRate, 2);
        std::vector<float> mix = sine(amplitude, 0.5f);
        limiter.process(mix);
        EXPECT_LE(peak(mix), PeakLimiter::kCeiling + 1e-6f) << amplitude;
        EXPECT_GT(peak(mix), PeakLimiter::kCeiling * 0.95f) << "loud stays loud: " << amplitude;
    }
}

TEST(PeakLimiter, AQuietMixPassesUntouchedAndTheBedComesBackAfterAStrike) {
    PeakLimiter limiter(kRate, 2);
    std::vector<float> bed = sine(0.2f, 0.2f);
    const std::vector<float> original = bed;
    limiter.process(bed);
    // Exact equality means that a mix this quiet may be neither scaled nor delayed.
    EXPECT_EQ(bed, original);

    std::vector<float> strike = sine(3.0f, 0.05f);
    limiter.process(strike);
    std::vector<float> after = sine(0.2f, 1.5f);
    limiter.process(after);
    // The first kRate / 25 floats are 1920, or 960 stereo frames: 20 ms in which the bed must stay
    // below half its level. The last 4800 floats, 50 ms, must be back near 0.2.
    EXPECT_LT(peak(after, 0, kRate / 25), 0.2f * 0.5f)
        << "just after the strike the bed is held down";
    EXPECT_NEAR(peak(after, after.size() - kRate / 10), 0.2f, 0.01f) << "and then released";
}

}  // namespace
}  // namespace velmora
