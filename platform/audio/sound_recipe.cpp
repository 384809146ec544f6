/*
 * Turns the YAML text of a recipe into a SoundRecipe with its values checked, and reads an
 * envelope's level at a given time. loadSoundRecipe fetches the file, then RecipeReader walks from
 * the root into each layer, with its envelope and filter, and ends with the echo. Some values out
 * of range are reported through yaml_.fail with the node concerned, others are quietly clamped.
 * Nothing after a fail call replaces the rejected value, so the code relies on fail not returning.
 */
#include "platform/audio/sound_recipe.h"

#include <algorithm>

#include "platform/core/text_file.h"
#include "platform/core/yaml_reader.h"

namespace velmora {

// Straight lines between points, flat before the first and after the last, and level 1 when there
// are none. The points must be in order of time, as envelope() leaves them. With points (0, 0) and
// (2, 1), time 0.5 gives 0.25.
float Envelope::at(float time) const {
    if (points.empty()) return 1;
    if (time <= points.front().first) return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto& [t1, v1] = points[i];
        // The strict comparison lets two points at one time make a jump: after an earlier point,
        // levels 0.2 and 0.8 both at 1 s lead up to 0.2 and give 0.8 from 1 s on.
        if (time < t1) {
            const auto& [t0, v0] = points[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
        }
    }
    return points.back().second;
}

namespace {

// A recipe is a page of settings; a larger file is a mistake, or no recipe.
constexpr std::size_t kMaxRecipeBytes = 1 << 20;

// One method for each kind of map, with yaml_ as the only member. Where a fallback is a field of
// the struct just built, such as r.peak, the struct's own default decides what a recipe without
// that key means, so changing it there changes those recipes.
class RecipeReader {
  public:
    explicit RecipeReader(const std::string& origin) : yaml_(origin) {}

    SoundRecipe recipe(const std::string& text) const {
        const YamlNode root = yaml_.parse(text);
        yaml_.onlyKeys(root,
                       {"sampleRate", "channels", "length", "loop", "peak", "layers", "echo"});
        SoundRecipe r;
        r.sampleRate = yaml_.wholeNumber(root, "sampleRate", r.sampleRate);
        if (r.sampleRate < 8000 || r.sampleRate > 96000) {
            yaml_.fail(root["sampleRate"], "sample rate outside 8000..96000");
        }
        r.channels = yaml_.wholeNumber(root, "channels", r.channels);
        if (r.channels != 1 && r.channels != 2) yaml_.fail(root["channels"], "1 or 2 channels");
        r.length = yaml_.number(yaml_.required(root, "length"));
        // Zero is refused while 120 itself passes. The key is required, so there is no default
        // length.
        if (r.length <= 0 || r.length > 120) yaml_.fail(root["length"], "length outside 0..120 s");
        r.loop = yaml_.flag(root, "loop", false);
        // Clamped, not refused: a peak of 1.5 is read as 1.
        r.peak = std::clamp(yaml_.number(root, "peak", r.peak), 0.0f, 1.0f);
        const std::vector<YamlNode> layers = yaml_.list(root, "layers");
        if (layers.empty()) yaml_.fail(root, "a recipe needs layers");
        for (const YamlNode& l : layers) r.layers.push_back(layer(l));
        if (const YamlNode e = root["echo"]) r.echo = echo(e);
        return r;
    }

  private:
    Layer layer(const YamlNode& node) const {
        using W = Layer::Wave;
        yaml_.onlyKeys(node, {"wave", "frequency", "frequencyEnd", "detune", "vibrato", "tremolo",
                              "drive", "gain", "pan", "envelope", "filter", "start", "length",
                              "repeat", "every", "notes", "accents", "jitter", "seed"});
        Layer l;
        l.wave = yaml_.choice<W>(yaml_.required(node, "wave"), {{"sine", W::Sine},
                                                                {"triangle", W::Triangle},
                                                                {"saw", W::Saw},
                                                                {"square", W::Square},
                                                                {"white", W::White},
                                                                {"pink", W::Pink},
                                                                {"brown", W::Brown}});
        l.frequency = positive(node, "frequency", l.frequency);
        // Falls back to the frequency just read, so this has to come second: a layer with only
        // frequency 220 stays at 220 and does not glide to some fixed default.
        l.frequencyEnd = positive(node, "frequencyEnd", l.frequency);
        l.detune = yaml_.numbers(node, "detune");
        // The fallbacks inside apply only when the key is there: a vibrato with just depth 1 gets
        // rate 5, while a layer without the key keeps the struct's values.
        if (const YamlNode v = node["vibrato"]) {
            yaml_.onlyKeys(v, {"rate", "depth"});
            l.vibratoRate = yaml_.number(v, "rate", 5);
            l.vibratoDepth = yaml_.number(v, "depth", 0.2f);
        }
        if (const YamlNode t = node["tremolo"]) {
            yaml_.onlyKeys(t, {"rate", "depth"});
            l.tremoloRate = yaml_.number(t, "rate", 4);
            l.tremoloDepth = std::clamp(yaml_.number(t, "depth", 0.5f), 0.0f, 1.0f);
        }
        l.drive = std::max(0.0f, yaml_.number(node, "drive", 0));
        l.gain = yaml_.number(node, "gain", 1);
        l.pan = std::clamp(yaml_.number(node, "pan", 0), -1.0f, 1.0f);
        if (const YamlNode e = node["envelope"]) l.envelope = envelope(e);
        if (const YamlNode f = node["filter"]) l.filter = filter(f);
        l.start = std::max(0.0f, yaml_.number(node, "start", 0));
        l.length = std::max(0.0f, yaml_.number(node, "length", 0));
        // Zero or a negative count is read as 1.
        l.repeat = std::max(1, yaml_.wholeNumber(node, "repeat", 1));
        l.every = std::max(0.0f, yaml_.number(node, "every", 0));
        l.notes = yaml_.numbers(node, "notes");
        l.accents = yaml_.numbers(node, "accents");
        l.jitter = std::max(0.0f, yaml_.number(node, "jitter", 0));
        // The conversion wraps, so a seed of -1 is taken as 4294967295.
        l.seed = std::uint32_t(yaml_.wholeNumber(node, "seed", 1));
        return l;
    }

    // The fallback passes through the same test, so a default of 0 would reject each recipe that
    // leaves the key out.
    float positive(const YamlNode& map, const char* key, float fallback) const {
        const float value = yaml_.number(map, key, fallback);
        if (value <= 0) yaml_.fail(map[key], std::string("'") + key + "' is above 0");
        return value;
    }

    Envelope envelope(const YamlNode& node) const {
        if (!node.IsSequence()) yaml_.fail(node, "an envelope is a list of [seconds, level]");
        Envelope e;
        for (const YamlNode& point : node) {
            if (!point.IsSequence() || point.size() != 2) {
                yaml_.fail(point, "an envelope point is [seconds, level]");
            }
            e.points.emplace_back(yaml_.number(point[0]), yaml_.number(point[1]));
        }
        // Envelope::at needs the points in order of time. A stable sort also keeps points at the
        // same time as written, which decides whether a jump goes up or down.
        std::stable_sort(e.points.begin(), e.points.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return e;
    }

    FilterSettings filter(const YamlNode& node) const {
        using K = FilterSettings::Kind;
        yaml_.onlyKeys(node, {"type", "cutoff", "cutoffEnd", "resonance"});
        FilterSettings f;
        f.kind = yaml_.choice<K>(
            yaml_.required(node, "type"),
            {{"lowpass", K::LowPass}, {"highpass", K::HighPass}, {"bandpass", K::BandPass}});
        f.cutoff = positive(node, "cutoff", f.cutoff);
        // As with frequencyEnd, the value just read is the fallback: cutoff 800 alone holds the
        // filter at 800 throughout.
        f.cutoffEnd = positive(node, "cutoffEnd", f.cutoff);
        f.resonance = positive(node, "resonance", f.resonance);
        return f;
    }

    EchoSpec echo(const YamlNode& node) const {
        yaml_.onlyKeys(node, {"delay", "feedback", "mix"});
        EchoSpec e;
        e.delay = positive(node, "delay", e.delay);
        // Held below 1 so that each repeat is weaker than the last; at 1 an echo would never die
        // away. At 0.95, ten rounds still leave about 0.6 of the level.
        e.feedback = std::clamp(yaml_.number(node, "feedback", e.feedback), 0.0f, 0.95f);
        e.mix = std::clamp(yaml_.number(node, "mix", e.mix), 0.0f, 1.0f);
        return e;
    }

    YamlReader yaml_;
};

}  // namespace

// The name is left at its default here, as text alone has none; loadSoundRecipe fills it in.
SoundRecipe parseSoundRecipe(const std::string& text, const std::string& origin) {
    return RecipeReader(origin).recipe(text);
}

SoundRecipe loadSoundRecipe(const std::filesystem::path& file) {
    std::string why;
    const auto text = readTextFile(file, kMaxRecipeBytes, why);
    // A file that cannot be read, or is over the size limit, has no line to point at, so the
    // message gives 1:1.
    if (!text) throw AssetError(file.string() + ":1:1: " + why);
    SoundRecipe recipe = parseSoundRecipe(*text, file.string());
    // The name is the file name without folder or extension: sounds/door.yaml gives door.
    recipe.name = file.stem().string();
    return recipe;
}

}  // namespace velmora
