#include "platform/core/yaml_reader.h"

#include <yaml-cpp/eventhandler.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace velmora {

namespace {

// Walks the parser's events once before the tree is built. A node nested too deep would
// overflow the stack of every reader that walks it; an alias inside its own anchor makes
// a tree without end; aliases of aliases can stand for more nodes than memory holds.
class BoundsCheck : public YAML::EventHandler {
  public:
    explicit BoundsCheck(const std::string& origin) : origin_(origin) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { leaf(mark, anchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string&) override {
        leaf(mark, anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        for (const Open& o : open_) {
            if (o.anchor == anchor) fail(mark, "an alias inside its own anchor");
        }
        const Size& aliased = sizes_[anchor];
        if (open_.size() + aliased.height > kMaxYamlDepth) fail(mark, tooDeep());
        add(mark, aliased);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        enter(mark, anchor);
    }
    void OnSequenceEnd() override { leave(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        enter(mark, anchor);
    }
    void OnMapEnd() override { leave(); }

  private:
    struct Size {
        std::size_t nodes = 1;
        std::size_t height = 0;
    };
    struct Open {
        YAML::anchor_t anchor;
        YAML::Mark mark;
        Size size;
    };

    void leaf(const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (anchor) sizes_[anchor] = Size{};
        add(mark, Size{});
    }
    void enter(const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (open_.size() >= kMaxYamlDepth) fail(mark, tooDeep());
        open_.push_back({anchor, mark, Size{1, 1}});
    }
    void leave() {
        const Open done = open_.back();
        open_.pop_back();
        if (done.anchor) sizes_[done.anchor] = done.size;
        add(done.mark, done.size);
    }
    void add(const YAML::Mark& mark, const Size& child) {
        Size& into = open_.empty() ? document_ : open_.back().size;
        into.nodes += child.nodes;
        into.height = std::max(into.height, child.height + 1);
        if (into.nodes > kMaxYamlNodes) {
            fail(mark,
                 "the aliases expand to more than " + std::to_string(kMaxYamlNodes) + " values");
        }
    }
    static std::string tooDeep() {
        return "nested more than " + std::to_string(kMaxYamlDepth) + " levels deep";
    }
    [[noreturn]] void fail(const YAML::Mark& mark, const std::string& what) const {
        throw YamlError(yamlPlace(origin_, mark) + ": " + what);
    }

    const std::string& origin_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Size> sizes_;
    Size document_{0, 0};
};

}  // namespace

std::string yamlPlace(const std::string& origin, const YAML::Mark& mark) {
    // yaml-cpp counts from 0 and says -1 for a node that is not there.
    const int line = mark.line < 0 ? 1 : mark.line + 1;
    const int column = mark.column < 0 ? 1 : mark.column + 1;
    return origin + ":" + std::to_string(line) + ":" + std::to_string(column);
}

YAML::Node loadYaml(const std::string& text, const std::string& origin) {
    try {
        std::istringstream events(text);
        YAML::Parser parser(events);
        BoundsCheck bounds(origin);
        parser.HandleNextDocument(bounds);
        return YAML::Load(text);
    } catch (const YAML::Exception& e) {
        throw YamlError(yamlPlace(origin, e.mark) + ": " + e.msg);
    }
}

YAML::Node YamlReader::parse(const std::string& text) const {
    try {
        return loadYaml(text, origin_);
    } catch (const YamlError& e) {
        throw AssetError(e.what());
    }
}

void YamlReader::fail(const YAML::Node& node, const std::string& what) const {
    throw AssetError(yamlPlace(origin_, node.Mark()) + ": " + what);
}

void YamlReader::onlyKeys(const YAML::Node& map, const std::set<std::string>& allowed) const {
    if (!map.IsMap()) fail(map, "expected a map");
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!allowed.contains(it->first.Scalar())) {
            fail(it->first, "unknown key '" + it->first.Scalar() + "'");
        }
    }
}

YAML::Node YamlReader::required(const YAML::Node& map, const char* key) const {
    const YAML::Node value = map[key];
    if (!value) fail(map, std::string("missing '") + key + "'");
    return value;
}

std::vector<YAML::Node> YamlReader::list(const YAML::Node& map, const char* key) const {
    const YAML::Node value = map[key];
    if (!value || value.IsNull()) return {};
    if (!value.IsSequence()) fail(value, std::string("'") + key + "' is a list");
    return {value.begin(), value.end()};
}

float YamlReader::number(const YAML::Node& node) const {
    if (node.IsScalar()) {
        try {
            const float value = node.as<float>();
            if (std::isfinite(value)) return value;
        } catch (const YAML::Exception&) {
        }
    }
    fail(node, "expected a number");
}

float YamlReader::number(const YAML::Node& map, const char* key, float fallback) const {
    const YAML::Node value = map[key];
    return value ? number(value) : fallback;
}

int YamlReader::wholeNumber(const YAML::Node& map, const char* key, int fallback) const {
    const YAML::Node value = map[key];
    if (!value) return fallback;
    try {
        return value.as<int>();
    } catch (const YAML::Exception&) {
        fail(value, "expected a whole number");
    }
}

bool YamlReader::flag(const YAML::Node& node) const {
    try {
        return node.as<bool>();
    } catch (const YAML::Exception&) {
        fail(node, "expected true or false");
    }
}

bool YamlReader::flag(const YAML::Node& map, const char* key, bool fallback) const {
    const YAML::Node value = map[key];
    return value ? flag(value) : fallback;
}

std::string YamlReader::text(const YAML::Node& node) const {
    if (!node.IsScalar()) fail(node, "expected a text");
    return node.Scalar();
}

Vec3 YamlReader::vector(const YAML::Node& node) const {
    if (!node.IsSequence() || node.size() != 3) fail(node, "expected [x, y, z]");
    return {number(node[0]), number(node[1]), number(node[2])};
}

std::vector<float> YamlReader::numbers(const YAML::Node& map, const char* key) const {
    std::vector<float> all;
    const YAML::Node value = map[key];
    if (!value) return all;
    if (!value.IsSequence()) fail(value, std::string("'") + key + "' is a list of numbers");
    for (const YAML::Node& n : value) all.push_back(number(n));
    return all;
}

}  // namespace velmora
