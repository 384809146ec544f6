// mixmeter FILE.wav [FROM TO]: what a recorded run sounds like, in figures. Levels are
// dBFS of the louder ear; "bed" is the median of 50 ms windows, the level the player
// hears between events. Events are the moments at least 12 dB above the bed of the five
// seconds before them, each with its share of energy above 2.5 kHz; the whole stretch's
// shares above 2.5 kHz and below 150 Hz say how much air and how much rumble it has.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/wav_file.h"

namespace {

using velmora::AudioClip;

constexpr float kWindow = 0.05f;
constexpr float kHighCut = 2500;
constexpr float kLowCut = 150;

// Takes a mean square, not an amplitude, hence the factor 10: a power of 0.25 is about -6 dB. The
// floor of -120 keeps silence from giving minus infinity.
float decibels(double power) {
    return power > 1e-12 ? float(10 * std::log10(power)) : -120.0f;
}

// The louder ear, -1..1.
std::vector<float> mono(const AudioClip& clip, float from, float to) {
    // Both ends are held to the clip's length, so a stretch that starts past the end comes out
    // empty.
    const size_t first = std::min(clip.frames(), size_t(from * clip.sampleRate));
    const size_t last = std::min(clip.frames(), size_t(to * clip.sampleRate));
    std::vector<float> out;
    for (size_t i = first; i < last; ++i) {
        float s = 0;
        for (int c = 0; c < clip.channels; ++c) {
            const float v = clip.samples()[i * clip.channels + c] / 32768.0f;
            // Chosen anew for each frame and with its sign kept: 0.2 on the left and -0.5 on the
            // right give -0.5.
            if (std::abs(v) > std::abs(s)) s = v;
        }
        out.push_back(s);
    }
    return out;
}

enum class Pass { Low, High };

// Second-order Butterworth: what lies below or above `cutoff`.
std::vector<float> butterworth(const std::vector<float>& in, float rate, float cutoff, Pass pass) {
    const float w = 2 * std::numbers::pi_v<float> * cutoff / rate;
    // The division by the square root of 2 sets the Butterworth damping, which is flat up to the
    // cutoff and 3 dB down at it.
    const float alpha = std::sin(w) / std::sqrt(2.0f), c = std::cos(w);
    const float a0 = 1 + alpha;
    // The signs of b1 make the two filters: for Low the gain at zero frequency is exactly 1, for
    // High the three b terms cancel to 0. The coefficients are already divided by a0.
    const float edge = pass == Pass::High ? 1 + c : 1 - c;
    const float b0 = edge / 2 / a0, b1 = (pass == Pass::High ? -edge : edge) / a0, b2 = b0;
    const float a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    std::vector<float> out(in.size());
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const float y = b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must move first; setting x1 or y1 before x2 and y2 would lose the
        // previous sample.
        x2 = x1, x1 = in[i], y2 = y1, y1 = y;
        out[i] = y;
    }
    return out;
}

std::vector<double> windowPowers(const std::vector<float>& s, size_t window) {
    std::vector<double> out;
    // A rest shorter than a window is dropped. `window` must be at least 1, or the loop would not
    // advance. Inputs of equal length give equally many windows, so their indices match.
    for (size_t at = 0; at + window <= s.size(); at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i) sum += double(s[i]) * s[i];
        out.push_back(sum / double(window));
    }
    return out;
}

// Sorts its own copy, so the caller's windows stay in time order. The rank is rounded down: for
// 100 values and 0.5 it is index 50, and p = 1 is held to the last one.
float percentile(std::vector<double> v, float p) {
    if (v.empty()) return -120;
    std::sort(v.begin(), v.end());
    return decibels(v[std::min(v.size() - 1, size_t(p * float(v.size())))]);
}

struct Event {
    // Seconds from the start of the measured stretch; report() adds FROM when it prints.
    float at;
    float aboveBed;
    float highShare;
};

// Local peaks that stand out from the level of the seconds before them, at least 1.5 s
// apart.
std::vector<Event> events(const std::vector<double>& windows, const std::vector<double>& highs) {
    constexpr float kAbove = 12;
    // In windows of 50 ms these are 100 and 30.
    const size_t before = size_t(5 / kWindow), apart = size_t(1.5f / kWindow);
    std::vector<Event> found;
    size_t last = 0;
    // Starting after a full five seconds of history means no event is found earlier than that, and
    // the last window is left out because it has no right neighbour.
    for (size_t i = before; i + 1 < windows.size(); ++i) {
        if (windows[i] < windows[i - 1] || windows[i] < windows[i + 1]) continue;
        const std::vector<double> earlier(windows.begin() + long(i - before),
                                          windows.begin() + long(i));
        const float above = decibels(windows[i]) - percentile(earlier, 0.5f);
        if (above < kAbove) continue;
        const Event event{float(i) * kWindow, above, float(highs[i] / std::max(windows[i], 1e-12))};
        // Of peaks closer than 1.5 s the louder one stays, and the distance then counts from it.
        // With 14 dB at window 200 and 18 dB at 220, the second replaces the first, and 13 dB at
        // 245 is still too near to be added.
        if (!found.empty() && i - last < apart) {
            if (above > found.back().aboveBed) found.back() = event, last = i;
            continue;
        }
        found.push_back(event);
        last = i;
    }
    return found;
}

void report(const AudioClip& clip, float from, float to) {
    const std::vector<float> s = mono(clip, from, to);
    const float rate = float(clip.sampleRate);
    int fullScale = 0;
    float peak = 0;
    // Peak and full-scale count are taken over the whole clip and all its channels, not over the
    // FROM to TO stretch.
    for (std::int16_t v : clip.samples()) {
        peak = std::max(peak, std::abs(v / 32768.0f));
        if (v >= 32767 || v <= -32767) ++fullScale;
    }
    const std::vector<double> windows = windowPowers(s, size_t(kWindow * rate));
    // The filter runs over the whole stretch before it is cut into windows, so its memory carries
    // across their borders and highs[i] covers the same time as windows[i].
    const std::vector<double> highs =
        windowPowers(butterworth(s, rate, kHighCut, Pass::High), size_t(kWindow * rate));
    const std::vector<double> lows =
        windowPowers(butterworth(s, rate, kLowCut, Pass::Low), size_t(kWindow * rate));
    const std::vector<double> seconds = windowPowers(s, size_t(rate));
    const float bed = percentile(windows, 0.5f);
    int quiet = 0;
    for (double p : seconds) quiet += decibels(p) < -45 ? 1 : 0;
    size_t loudest = 0;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (windows[i] > windows[loudest]) loudest = i;
    }
    std::printf("seconds = %.1f\n", double(s.size()) / rate);
    // The peak is an amplitude, hence 20 instead of 10; the floor of 1e-6 prints as -120.
    std::printf("peak_dbfs = %.2f\nfull_scale_samples = %d\n",
                20 * std::log10(std::max(peak, 1e-6f)), fullScale);
    std::printf("bed_dbfs = %.1f\np90_dbfs = %.1f\np98_dbfs = %.1f\n", bed,
                percentile(windows, 0.9f), percentile(windows, 0.98f));
    std::printf("quiet_seconds_below_-45 = %d of %zu\n", quiet, seconds.size());
    // A stretch shorter than one window has no loudest entry to index.
    if (!windows.empty()) {
        std::printf(
            "loudest_at = %.2f\nloudest_above_bed_db = %.1f\nloudest_share_above_2500hz = %.2f\n",
            from + float(loudest) * kWindow, decibels(windows[loudest]) - bed,
            highs[loudest] / std::max(windows[loudest], 1e-12));
    }
    for (const Event& e : events(windows, highs)) {
        std::printf("event_at = %.2f above_bed_db = %.1f share_above_2500hz = %.2f\n", from + e.at,
                    e.aboveBed, e.highShare);
    }
    // Energies are summed before dividing, so loud windows weigh more than they would in an
    // average of the windows' shares.
    double total = 0, high = 0, low = 0;
    for (size_t i = 0; i < windows.size(); ++i)
        total += windows[i], high += highs[i], low += lows[i];
    std::printf("share_above_2500hz = %.3f\n", total > 0 ? high / total : 0.0);
    std::printf("share_below_150hz = %.3f\n", total > 0 ? low / total : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: mixmeter FILE.wav [FROM TO]\n";
        return 2;
    }
    // std::stof throws on text that is not a number, so a bad FROM or TO ends with status 1, while
    // a wrong number of arguments gives 2.
    try {
        const AudioClip clip = velmora::readWav(argv[1]);
        const float from = argc == 4 ? std::stof(argv[2]) : 0;
        const float to = argc == 4 ? std::stof(argv[3]) : clip.length();
        report(clip, from, to);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
