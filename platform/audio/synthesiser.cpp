/*
 * Renders a recipe into one clip of 16-bit samples. Each repetition of each layer becomes a voice
 * that is generated, filtered, driven and shaped sample by sample, then added to a float mix that
 * all layers share and that may go beyond 1 while it is being built. Echo and edge fades then run
 * on each finished channel, and one scale taken from the loudest sample of all channels brings the
 * result to the recipe's peak. The random numbers come from generators seeded by the layer, so a
 * recipe renders the same way again with the same standard library.
 */
#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace velmora {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

float semitones(float n) {
    // Fractions work too: 12 doubles a frequency, -12 halves it, and a detune in cents is passed
    // divided by 100.
    return std::exp2(n / 12.0f);
}

// Exponential glide from `from` to `to` as `t` goes 0..1, as pitch and cutoff are heard.
float glide(float from, float to, float t) {
    // Both ends must be above zero, since their ratio is raised to a power. From 100 to 400, t =
    // 0.5 gives 200, the middle by ear, not 250.
    return from * std::pow(to / from, t);
}

// One source serves all repetitions of a layer, so its generator and filter memories run on and
// each repetition gets fresh noise.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : generator_(seed) {}

    float white() { return uniform_(generator_); }
    // Paul Kellet's economy filter: -3 dB per octave.
    float pink() {
        const float w = white();
        b0_ = 0.99765f * b0_ + w * 0.0990460f;
        b1_ = 0.96300f * b1_ + w * 0.2965164f;
        b2_ = 0.57000f * b2_ + w * 1.0526913f;
        return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
    }
    // Leaky sum of white noise: -6 dB per octave, the rumble of big things.
    float brown() {
        // The leak bounds the sum: a step adds at most 0.08 and keeps 0.98 of the rest, so the
        // level cannot pass 0.08 / 0.02 = 4. Going beyond 1 is fine here, as the mix is normalised
        // later.
        brown_ = 0.98f * brown_ + 0.02f * white() * 4;
        return brown_;
    }

  private:
    std::mt19937 generator_;
    std::uniform_real_distribution<float> uniform_{-1.0f, 1.0f};
    float b0_ = 0, b1_ = 0, b2_ = 0, brown_ = 0;
};

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class StateVariableFilter {
  public:
    StateVariableFilter(FilterSettings settings, float sampleRate)
        : settings_(settings), sampleRate_(sampleRate) {}

    // Must run before the first process() of a filter that has a kind, because the coefficients
    // start at zero. It leaves the integrators alone, so the cutoff can move in mid-sound.
    void tune(float cutoff) {
        // The tangent below shoots up towards half the sample rate, so the cutoff stops at 0.45 of
        // it: 19845 Hz at 44100.
        const float limited = std::clamp(cutoff, 10.0f, sampleRate_ * 0.45f);
        const float g = std::tan(std::numbers::pi_v<float> * limited / sampleRate_);
        k_ = 1.0f / settings_.resonance;
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    float process(float in) {
        // ic1_ and ic2_ are the memories of the two integrators. The coefficients from tune()
        // solve the feedback within the current sample, so v1 (band) and v2 (low) need no extra
        // sample of delay.
        const float v3 = in - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (settings_.kind) {
            case FilterSettings::Kind::LowPass:
                return v2;
            case FilterSettings::Kind::HighPass:
                return in - k_ * v1 - v2;
            case FilterSettings::Kind::BandPass:
                return v1;
            case FilterSettings::Kind::None:
                break;
        }
        return in;
    }

  private:
    FilterSettings settings_;
    float sampleRate_;
    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Expects a phase in 0..1, which renderVoice keeps by wrapping. The noise waves fall to the
// default, as they have no phase.
float oscillator(Layer::Wave wave, float phase) {
    switch (wave) {
        case Layer::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Layer::Wave::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Layer::Wave::Saw:
            return 2 * phase - 1;
        case Layer::Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        default:
            return 0;
    }
}

// The sum of all voices. In mono `right` stays empty and only `left` is written.
struct Mix {
    std::vector<float> left, right;
    int channels;
    bool loop;

    size_t frames() const { return left.size(); }
    void add(long frame, float value, float pan) {
        const long n = long(frames());
        if (loop) {
            // The remainder of a negative frame is negative, so n is added before a second
            // remainder: with n = 100, frame -3 becomes 97. Jitter can make a start negative.
            frame = ((frame % n) + n) % n;
        } else if (frame < 0 || frame >= n) {
            return;
        }
        if (channels == 1) {
            left[frame] += value;
            return;
        }
        // Equal-power pan, so a sound keeps its loudness as it moves.
        const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
        // At pan -1 the angle is 0 and all goes left; at 0 both sides get about 0.707, whose
        // squares add up to 1.
        left[frame] += value * std::cos(angle);
        right[frame] += value * std::sin(angle);
    }
};

// One repetition of one layer, written into the mix from `startFrame` on.
void renderVoice(const Layer& layer, const SoundRecipe& recipe, long startFrame, float length,
                 float transpose, float accent, NoiseSource& noise, Mix& mix) {
    const float rate = float(recipe.sampleRate);
    const long frames = long(length * rate);
    std::vector<float> detune = layer.detune;
    // The detune list is the full set of voices, so {-10, 10} plays two voices and none at the
    // exact pitch. Without a list, one voice at 0 cents plays.
    if (detune.empty()) detune.push_back(0);
    std::vector<float> phases(detune.size(), 0);
    // Voices start at spread phases, so a chord of them does not start with a click.
    for (size_t v = 0; v < phases.size(); ++v) phases[v] = float(v) / float(phases.size());
    StateVariableFilter filter(layer.filter, rate);
    // The sweep's power and tangent are worked out once in 32 samples, under a millisecond at
    // 44100 Hz, rather than for every sample. The first sample always tunes the filter.
    constexpr long kRetune = 32;
    // Relies on the order of the enum: the pitched waves must stay before White.
    const bool tonal = layer.wave < Layer::Wave::White;
    for (long i = 0; i < frames; ++i) {
        const float t = float(i) / rate;
        const float progress = float(i) / float(std::max(1L, frames));
        if (layer.filter.kind != FilterSettings::Kind::None && i % kRetune == 0) {
            filter.tune(glide(layer.filter.cutoff, layer.filter.cutoffEnd, progress));
        }
        float value = 0;
        if (tonal) {
            const float vibrato = layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
            const float base = glide(layer.frequency, layer.frequencyEnd, progress) *
                               semitones(transpose + vibrato);
            for (size_t v = 0; v < detune.size(); ++v) {
                value += oscillator(layer.wave, phases[v]);
                // The phase is accumulated rather than computed from t, so the wave stays
                // continuous while glide and vibrato change its pitch. Taking off the floor keeps
                // it in 0..1.
                phases[v] += base * semitones(detune[v] / 100.0f) / rate;
                phases[v] -= std::floor(phases[v]);
            }
            // Voices out of step add up in power rather than in amplitude, so four of them are
            // divided by 2, not by 4.
            value /= std::sqrt(float(detune.size()));
        } else {
            value = layer.wave == Layer::Wave::White  ? noise.white()
                    : layer.wave == Layer::Wave::Pink ? noise.pink()
                                                      : noise.brown();
        }
        value = filter.process(value);
        // Dividing by the curve's value at 1 keeps a full-scale input at full scale: with drive 1,
        // an input of 1 stays 1 while 0.5 rises to about 0.79. Drive comes after the filter, so
        // the overtones it adds are not filtered.
        if (layer.drive > 0)
            value = std::tanh(value * (1 + layer.drive)) / std::tanh(1 + layer.drive);
        // Swings between 1 and 1 - depth, starting at 1: a depth of 0.4 dips to 0.6.
        const float tremolo =
            1 - layer.tremoloDepth * 0.5f * (1 - std::cos(kTwoPi * layer.tremoloRate * t));
        value *= layer.envelope.at(t) * tremolo * layer.gain * accent;
        mix.add(startFrame + i, value, layer.pan);
    }
}

void renderLayer(const Layer& layer, const SoundRecipe& recipe, Mix& mix) {
    NoiseSource noise(layer.seed);
    // Timing has a generator of its own, so turning jitter on or off does not change which noise
    // the layer draws.
    std::mt19937 timing(layer.seed * 7919u + 17u);
    std::uniform_real_distribution<float> shift(-layer.jitter, layer.jitter);
    for (int r = 0; r < layer.repeat; ++r) {
        const float start =
            layer.start + float(r) * layer.every + (layer.jitter > 0 ? shift(timing) : 0);
        // A length of 0 is measured from the layer's start, not the repetition's. In a 2 s sound
        // with start 0.5, each repetition lasts 1.5 s, and what later ones run over is dropped, or
        // wrapped in a loop.
        const float length = layer.length > 0 ? layer.length : recipe.length - layer.start;
        const float transpose = layer.notes.empty() ? 0 : layer.notes[r % layer.notes.size()];
        const float accent = layer.accents.empty() ? 1 : layer.accents[r % layer.accents.size()];
        renderVoice(layer, recipe, long(start * float(recipe.sampleRate)), length, transpose,
                    accent, noise, mix);
    }
}

// A feedback delay: the room the sound is in. A loop runs it twice so that the echoes
// of the end are heard at the start.
void applyEcho(const EchoSpec& echo, int sampleRate, bool loop, std::vector<float>& channel) {
    // At least one sample, because the line is indexed and wrapped by this length.
    const size_t delay = std::max<size_t>(1, size_t(echo.delay * float(sampleRate)));
    std::vector<float> line(delay, 0);
    size_t at = 0;
    const std::vector<float> dry = channel;
    // The line and its position carry over into the second pass, which overwrites the first one's
    // output from the untouched dry copy.
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass) {
        for (size_t i = 0; i < channel.size(); ++i) {
            const float delayed = line[at];
            // The line stores the input plus its own faded output, so with feedback 0.3 successive
            // echoes have 1, 0.3 and 0.09 of the first one's level, before `mix`.
            line[at] = dry[i] + delayed * echo.feedback;
            at = (at + 1) % delay;
            channel[i] = dry[i] + delayed * echo.mix;
        }
    }
}

// A few milliseconds of fade at each end keep a sound that does not loop from clicking.
void softenEdges(std::vector<float>& channel, int sampleRate) {
    // 5 ms, or 220 samples at 44100 Hz, but at most half the sound so that the two fades do not
    // overlap. A single sample gives a fade of 0 and the loop is skipped.
    const size_t fade = std::min(channel.size() / 2, size_t(sampleRate / 200));
    for (size_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        channel[i] *= g;
        channel[channel.size() - 1 - i] *= g;
    }
}

}  // namespace

AudioClip synthesise(const SoundRecipe& recipe) {
    // At least one frame, since a looping mix takes remainders by the frame count.
    const size_t frames = std::max<size_t>(1, size_t(recipe.length * float(recipe.sampleRate)));
    Mix mix{std::vector<float>(frames, 0), std::vector<float>(recipe.channels == 2 ? frames : 0, 0),
            recipe.channels, recipe.loop};
    for (const Layer& layer : recipe.layers) renderLayer(layer, recipe, mix);
    std::vector<std::vector<float>*> channels = {&mix.left};
    if (recipe.channels == 2) channels.push_back(&mix.right);
    float loudest = 0;
    for (std::vector<float>* c : channels) {
        // Echo goes first, so that a tail cut off at the end is faded as well, and the peak is
        // measured after both.
        if (recipe.echo) applyEcho(*recipe.echo, recipe.sampleRate, recipe.loop, *c);
        if (!recipe.loop) softenEdges(*c, recipe.sampleRate);
        for (float s : *c) loudest = std::max(loudest, std::abs(s));
    }
    // One scale for both channels keeps the stereo balance. A silent mix gets 0 instead of a
    // division by zero.
    const float scale = loudest > 0 ? recipe.peak / loudest : 0;
    AudioClip clip;
    clip.name = recipe.name;
    clip.sampleRate = recipe.sampleRate;
    clip.channels = recipe.channels;
    clip.samples().resize(frames * recipe.channels);
    for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < channels.size(); ++c) {
            // The clamp matters when the recipe's peak is above 1: beyond that the conversion to
            // 16 bits would overflow.
            const float s = std::clamp((*channels[c])[i] * scale, -1.0f, 1.0f);
            clip.samples()[i * channels.size() + c] = std::int16_t(std::lround(s * 32767));
        }
    }
    return clip;
}

}  // namespace velmora
