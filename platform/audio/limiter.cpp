/*
 * Scales the mix by a gain that carries over between calls, so a stream may be cut into blocks at
 * any frame.
 */
#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace velmora {

PeakLimiter::PeakLimiter(int sampleRate, int channels, float releaseSeconds)
    : channels_(std::max(1, channels)),
      release_(1 - std::exp(-1 / (std::max(1e-3f, releaseSeconds) * float(sampleRate)))) {}

void PeakLimiter::process(std::span<float> interleaved) {
    for (size_t frame = 0; frame + channels_ <= interleaved.size(); frame += channels_) {
        float peak = 0;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(interleaved[frame + c]));
        // Release comes before the peak test, so the raised gain is checked too: at gain 1, a peak
        // of 1.8 brings it to 0.891 / 1.8 = 0.495.
        gain_ += (1 - gain_) * release_;
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        for (int c = 0; c < channels_; ++c) interleaved[frame + c] *= gain_;
    }
}

}  // namespace velmora
