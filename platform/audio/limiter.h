#pragma once
// The last stage of the mix: a peak limiter that keeps every sample under a ceiling
// below full scale, so a strike over a scream over the music never clips. It pulls the
// gain down at once when a peak would cross the ceiling and lets it back up slowly, so
// the bed does not pump after every stinger.

#include <span>

namespace velmora {

class PeakLimiter {
  public:
    // −1 dBFS: room left for the conversion to 16 bits and for a phone's speaker.
    static constexpr float kCeiling = 0.891f;

    PeakLimiter(int sampleRate, int channels, float releaseSeconds = 0.25f);

    // Limits interleaved frames in place; every channel of a frame gets one gain, so a
    // sound keeps its place between the ears.
    void process(std::span<float> interleaved);
    float gain() const { return gain_; }

  private:
    int channels_;
    float release_;  // fraction of the way back to unity gain per frame
    float gain_ = 1;
};

}  // namespace velmora
