/*
 * Builds an AnimationClip from YAML, given as text or as a file that may be absent. Both entry
 * points hand the parsed root node to a ClipReader, whose clip() settles name, length and wrap
 * mode and then gathers tracks and events. When the root names a model, the clip starts as a copy
 * of one of that model's animations and the rest of the file is laid over it. Events, and the keys
 * read from the file, end up sorted by time.
 */
#include "platform/animation/clip_file.h"

#include <algorithm>

#include "platform/core/text_file.h"
#include "platform/core/yaml_reader.h"

namespace velmora {

namespace {

// A clip is a few pages of keys; a larger file is a mistake, or no clip.
constexpr std::size_t kMaxClipBytes = 1 << 20;

// Holds the caller's ModelSource by reference, so a reader must not outlive the call that was
// given it; both functions below keep the reader local.
class ClipReader {
  public:
    ClipReader(const std::string& origin, const ModelSource& models)
        : yaml_(origin), models_(models) {}

    const YamlReader& yaml() const { return yaml_; }

    AnimationClip clip(const YamlNode& root) const {
        yaml_.onlyKeys(root,
                       {"name", "length", "wrapMode", "tracks", "events", "model", "animation"});
        AnimationClip c;
        // Must come first: it replaces the whole clip, so a name, length or wrap mode set earlier
        // would be lost.
        if (root["model"]) c = modelAnimation(root);
        if (root["name"]) c.name = yaml_.text(root["name"]);
        // A model's animation brings its own length; the file may set the one the
        // game's timing needs.
        if (!root["model"] || root["length"])
            c.length = yaml_.number(yaml_.required(root, "length"));
        if (c.length <= 0) yaml_.fail(root["length"], "a clip's length is above 0");
        if (root["wrapMode"]) {
            c.wrapMode = yaml_.choice<WrapMode>(root["wrapMode"],
                                                {{"once", WrapMode::Once},
                                                 {"loop", WrapMode::Loop},
                                                 {"clampForever", WrapMode::ClampForever}});
        }
        // Tracks from the file are added after the model's and do not replace them.
        for (const YamlNode& t : yaml_.list(root, "tracks")) c.tracks.push_back(track(t));
        // The length has to be final by now, as event() checks each time against it.
        for (const YamlNode& e : yaml_.list(root, "events")) c.events.push_back(event(e, c.length));
        // A stable sort keeps events of equal time in the order read: 0.5 A, 0.2 B, 0.5 C becomes
        // B, A, C.
        std::stable_sort(
            c.events.begin(), c.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return c;
    }

  private:
    // The tracks and length of the model's animation, which the file names.
    AnimationClip modelAnimation(const YamlNode& root) const {
        const YamlNode modelName = root["model"];
        const std::string wanted = yaml_.text(yaml_.required(root, "animation"));
        // Calling an empty std::function would throw bad_function_call, which says nothing of the
        // place in the file.
        if (!models_) yaml_.fail(modelName, "no models can be read here");
        std::shared_ptr<const Model> model;
        try {
            model = models_(yaml_.text(modelName));
        } catch (const AssetError& e) {
            // Raised again at the model name, so the error points into the clip file that asked
            // for the model.
            yaml_.fail(modelName, e.what());
        }
        for (const auto& animation : model->animations) {
            // Returns a copy, since clip() goes on to change it while the model is shared and
            // const.
            if (animation->name == wanted) return *animation;
        }
        yaml_.fail(root["animation"],
                   "model " + model->name + " has no animation '" + wanted + "'");
    }

    AnimationTrack track(const YamlNode& node) const {
        using P = AnimationTrack::Property;
        yaml_.onlyKeys(node, {"path", "property", "keys"});
        AnimationTrack t;
        if (node["path"] && !node["path"].IsNull()) t.path = yaml_.text(node["path"]);
        t.property =
            yaml_.choice<P>(yaml_.required(node, "property"), {{"localPosition", P::LocalPosition},
                                                               {"localRotation", P::LocalRotation},
                                                               {"localScale", P::LocalScale},
                                                               {"active", P::Active}});
        const std::vector<YamlNode> keys = yaml_.list(node, "keys");
        if (keys.empty()) yaml_.fail(node, "a track needs keys");
        for (const YamlNode& k : keys) t.keys.push_back(key(k, t.property));
        std::stable_sort(
            t.keys.begin(), t.keys.end(),
            [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
        return t;
    }

    AnimationKey key(const YamlNode& node, AnimationTrack::Property p) const {
        yaml_.onlyKeys(node, {"time", "value"});
        AnimationKey k;
        k.time = yaml_.number(yaml_.required(node, "time"));
        const YamlNode value = yaml_.required(node, "value");
        if (p == AnimationTrack::Property::Active) {
            k.value.x = yaml_.flag(value) ? 1.0f : 0.0f;
        } else {
            k.value = Vec4(yaml_.vector(value), 0);
        }
        return k;
    }

    AnimationEvent event(const YamlNode& node, float length) const {
        yaml_.onlyKeys(node, {"time", "function", "argument"});
        AnimationEvent e;
        e.time = yaml_.number(yaml_.required(node, "time"));
        // Both ends are allowed: with length 2, an event at 0 or 2 passes and one at 2.1 is
        // refused.
        if (e.time < 0 || e.time > length) yaml_.fail(node["time"], "event time outside the clip");
        e.function = yaml_.text(yaml_.required(node, "function"));
        e.argument = yaml_.number(node, "argument", 0);
        return e;
    }

    YamlReader yaml_;
    const ModelSource& models_;
};

}  // namespace

AnimationClip parseAnimationClip(const std::string& text, const std::string& origin,
                                 const ModelSource& models) {
    const ClipReader reader(origin, models);
    return reader.clip(reader.yaml().parse(text));
}

std::shared_ptr<AnimationClip> loadAnimationClip(const std::filesystem::path& file,
                                                 const ModelSource& models) {
    std::error_code error;
    // A missing file gives null and no exception; with the error code, a path that cannot be
    // checked counts as missing too.
    if (!std::filesystem::exists(file, error)) return nullptr;
    std::string why;
    const auto text = readTextFile(file, kMaxClipBytes, why);
    if (!text) throw AssetError(file.string() + ":1:1: " + why);
    const ClipReader reader(file.string(), models);
    auto clip = std::make_shared<AnimationClip>(reader.clip(reader.yaml().parseCached(*text)));
    // walk.yaml becomes "walk", unless the file or the model's animation gave a name.
    if (clip->name.empty()) clip->name = file.stem().string();
    return clip;
}

}  // namespace velmora
