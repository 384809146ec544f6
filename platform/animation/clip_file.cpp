#include "platform/animation/clip_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/yaml_reader.h"

namespace velmora {

namespace {

class ClipReader {
  public:
    explicit ClipReader(const std::string& origin) : yaml_(origin) {}

    AnimationClip clip(const std::string& text) const {
        const YAML::Node root = yaml_.parse(text);
        yaml_.onlyKeys(root, {"name", "length", "wrapMode", "tracks", "events"});
        AnimationClip c;
        if (root["name"]) c.name = yaml_.text(root["name"]);
        c.length = yaml_.number(yaml_.required(root, "length"));
        if (c.length <= 0) yaml_.fail(root["length"], "a clip's length is above 0");
        if (root["wrapMode"]) {
            c.wrapMode = yaml_.choice<WrapMode>(root["wrapMode"],
                                                {{"once", WrapMode::Once},
                                                 {"loop", WrapMode::Loop},
                                                 {"clampForever", WrapMode::ClampForever}});
        }
        for (const YAML::Node& t : yaml_.list(root, "tracks")) c.tracks.push_back(track(t));
        for (const YAML::Node& e : yaml_.list(root, "events"))
            c.events.push_back(event(e, c.length));
        std::stable_sort(
            c.events.begin(), c.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return c;
    }

  private:
    AnimationTrack track(const YAML::Node& node) const {
        using P = AnimationTrack::Property;
        yaml_.onlyKeys(node, {"path", "property", "keys"});
        AnimationTrack t;
        if (node["path"] && !node["path"].IsNull()) t.path = yaml_.text(node["path"]);
        t.property =
            yaml_.choice<P>(yaml_.required(node, "property"), {{"localPosition", P::LocalPosition},
                                                               {"localRotation", P::LocalRotation},
                                                               {"localScale", P::LocalScale},
                                                               {"active", P::Active}});
        const std::vector<YAML::Node> keys = yaml_.list(node, "keys");
        if (keys.empty()) yaml_.fail(node, "a track needs keys");
        for (const YAML::Node& k : keys) t.keys.push_back(key(k, t.property));
        std::stable_sort(
            t.keys.begin(), t.keys.end(),
            [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
        return t;
    }

    AnimationKey key(const YAML::Node& node, AnimationTrack::Property p) const {
        yaml_.onlyKeys(node, {"time", "value"});
        AnimationKey k;
        k.time = yaml_.number(yaml_.required(node, "time"));
        const YAML::Node value = yaml_.required(node, "value");
        if (p == AnimationTrack::Property::Active) {
            k.value.x = yaml_.flag(value) ? 1.0f : 0.0f;
        } else {
            k.value = yaml_.vector(value);
        }
        return k;
    }

    AnimationEvent event(const YAML::Node& node, float length) const {
        yaml_.onlyKeys(node, {"time", "function", "argument"});
        AnimationEvent e;
        e.time = yaml_.number(yaml_.required(node, "time"));
        if (e.time < 0 || e.time > length) yaml_.fail(node["time"], "event time outside the clip");
        e.function = yaml_.text(yaml_.required(node, "function"));
        e.argument = yaml_.number(node, "argument", 0);
        return e;
    }

    YamlReader yaml_;
};

}  // namespace

AnimationClip parseAnimationClip(const std::string& text, const std::string& origin) {
    return ClipReader(origin).clip(text);
}

std::shared_ptr<AnimationClip> loadAnimationClip(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    auto clip = std::make_shared<AnimationClip>(parseAnimationClip(text.str(), file.string()));
    if (clip->name.empty()) clip->name = file.stem().string();
    return clip;
}

}  // namespace velmora
