#pragma once
// A sound recipe (assets/sounds/NAME.yaml): layers of oscillators and noise, each with
// its envelope, filter and repetitions, mixed and given a room. tools/sfx turns them
// into the WAV files the game plays.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Level over a layer's time, linear between (seconds, level) points; 1 when empty.
struct Envelope {
    std::vector<std::pair<float, float>> points;
    float at(float time) const;
};

struct FilterSettings {
    enum class Kind { None, LowPass, HighPass, BandPass };
    Kind kind = Kind::None;
    float cutoff = 1000;     // Hz at the start of each repetition
    float cutoffEnd = 1000;  // Hz at its end, swept exponentially
    float resonance = 0.707f;
};

struct Layer {
    enum class Wave { Sine, Triangle, Saw, Square, White, Pink, Brown };
    Wave wave = Wave::Sine;
    float frequency = 110;      // Hz, at the start of each repetition
    float frequencyEnd = 110;   // swept exponentially to this by its end
    std::vector<float> detune;  // cents of extra voices, for thickness
    float vibratoRate = 0;      // Hz
    float vibratoDepth = 0;     // semitones
    float tremoloRate = 0;      // Hz
    float tremoloDepth = 0;     // 0..1
    float drive = 0;            // soft clipping; 0 is clean
    float gain = 1;
    float pan = 0;  // -1 left .. 1 right, stereo recipes only
    Envelope envelope;
    FilterSettings filter;
    float start = 0;   // seconds into the sound
    float length = 0;  // of one repetition; 0: to the end of the sound
    int repeat = 1;
    float every = 0;             // seconds between repetitions
    std::vector<float> notes;    // semitones added per repetition, cycling
    std::vector<float> accents;  // gain per repetition, cycling
    float jitter = 0;            // random shift of each repetition, seconds
    std::uint32_t seed = 1;
};

struct EchoSpec {
    float delay = 0.1f;
    float feedback = 0.3f;
    float mix = 0.25f;
};

struct SoundRecipe {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    float length = 1;
    // A looping sound: what runs past the end comes round to the start, so the seam
    // does not click.
    bool loop = false;
    float peak = 0.9f;  // the loudest sample after normalising
    std::vector<Layer> layers;
    std::optional<EchoSpec> echo;
};

// Both throw AssetError with file:line:column for a bad recipe.
SoundRecipe parseSoundRecipe(const std::string& text, const std::string& origin);
SoundRecipe loadSoundRecipe(const std::filesystem::path& file);

}  // namespace velmora
