/*
 * Turns YAML text into a tree of nodes and reads typed values from it, with errors that name the
 * place in the source. The parser sends events to TreeBuilder, which stores nodes, tracks the open
 * collections on a stack and checks the limits while it builds. loadCachedYaml looks in the
 * content cache first and parses only when no usable tree is stored. YamlReader wraps both for
 * asset loading: its parse methods turn YamlError into AssetError, and its getters reject values
 * of the wrong kind.
 */
#include "platform/core/yaml_reader.h"

#include <yaml-cpp/eventhandler.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <sstream>
#include <vector>

#include "platform/core/content_cache.h"
#include "platform/core/paths.h"

namespace velmora {

namespace {

// Builds the tree from the parser's events, and bounds it as it goes. A node nested too
// deep would overflow the stack of every reader that walks it; an alias inside its own
// anchor makes a tree without end; aliases of aliases can stand for more nodes than
// memory holds.
class TreeBuilder : public YAML::EventHandler {
  public:
    explicit TreeBuilder(const std::string& origin)
        : origin_(origin), store_(std::make_shared<YamlStore>()) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        leaf(mark, anchor, make(YamlKind::Null, mark));
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        YamlData& data = make(YamlKind::Scalar, mark);
        data.scalar = value;
        leaf(mark, anchor, data);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded in anchors_ only when its collection closes, so an alias to one
        // still open has to be caught here.
        for (const Open& o : open_) {
            if (o.anchor == anchor) fail(mark, "an alias inside its own anchor");
        }
        const Anchored& aliased = anchors_[anchor];
        // The alias is checked as if its tree were written out here: 3 open collections and an
        // aliased tree of height 2 make 5 levels.
        if (open_.size() + aliased.size.height > kMaxYamlDepth) fail(mark, tooDeep());
        // The data is shared, but its full size is counted, because a reader walks it again at
        // each alias. A list of 10 scalars counts 11, so ten aliases to it add 110.
        add(mark, aliased.size);
        place(aliased.data);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        enter(mark, anchor, make(YamlKind::Sequence, mark));
    }
    void OnSequenceEnd() override { leave(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        enter(mark, anchor, make(YamlKind::Map, mark));
    }
    void OnMapEnd() override { leave(); }

    YamlNode root() {
        const YamlData* top = store_->root;
        // The returned node takes over the store that owns all the nodes, so this can be called
        // only once per builder.
        return top ? YamlNode(std::move(store_), top) : YamlNode();
    }

  private:
    // The size of a tree with its aliases written out. A scalar has height 0, [a] has 1 and [[a]]
    // has 2.
    struct Size {
        std::size_t nodes = 1;
        std::size_t height = 0;
    };
    struct Open {
        YAML::anchor_t anchor;
        YAML::Mark mark;
        Size size;
        YamlData* data;
    };
    struct Anchored {
        Size size;
        const YamlData* data = nullptr;
    };

    YamlData& make(YamlKind kind, const YAML::Mark& mark) {
        // Pointers to earlier nodes are kept in items, open_ and anchors_, so the container must
        // not move its elements as it grows.
        YamlData& data = store_->nodes.emplace_back();
        data.kind = kind;
        data.mark = mark;
        return data;
    }
    void leaf(const YAML::Mark& mark, YAML::anchor_t anchor, const YamlData& data) {
        // The parser gives 0 for a node without an anchor.
        if (anchor) anchors_[anchor] = {Size{}, &data};
        add(mark, Size{});
        place(&data);
    }
    void enter(const YAML::Mark& mark, YAML::anchor_t anchor, YamlData& data) {
        // Checked before opening, so open_ never holds more than the limit.
        if (open_.size() >= kMaxYamlDepth) fail(mark, tooDeep());
        open_.push_back({anchor, mark, Size{1, 1}, &data});
    }
    // A collection joins its parent only when it closes, with its size complete. The copy is
    // needed because pop_back destroys the entry.
    void leave() {
        const Open done = open_.back();
        open_.pop_back();
        if (done.anchor) anchors_[done.anchor] = {done.size, done.data};
        add(done.mark, done.size);
        place(done.data);
    }
    // Hangs a finished node into the collection that is open, or makes it the root.
    void place(const YamlData* data) {
        if (!open_.empty()) {
            // In a map, keys and values arrive in turn and lie alternately in items.
            open_.back().data->items.push_back(data);
        } else if (!store_->root) {
            store_->root = data;
        }
    }
    void add(const YAML::Mark& mark, const Size& child) {
        Size& into = open_.empty() ? document_ : open_.back().size;
        into.nodes += child.nodes;
        into.height = std::max(into.height, child.height + 1);
        // Checked at every addition. Each finished child is within the limit itself, so the sum
        // cannot run far past it and wrap around.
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

    // Only a reference, so the name must outlive the builder.
    const std::string& origin_;
    std::shared_ptr<YamlStore> store_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Anchored> anchors_;
    Size document_{0, 0};
};

}  // namespace

std::string yamlPlace(const std::string& origin, const YAML::Mark& mark) {
    // yaml-cpp counts from 0 and says -1 for a node that is not there.
    const int line = mark.line < 0 ? 1 : mark.line + 1;
    const int column = mark.column < 0 ? 1 : mark.column + 1;
    return origin + ":" + std::to_string(line) + ":" + std::to_string(column);
}

YamlNode loadYaml(const std::string& text, const std::string& origin) {
    try {
        std::istringstream events(text);
        YAML::Parser parser(events);
        TreeBuilder builder(origin);
        // Only the first document of the text is read.
        parser.HandleNextDocument(builder);
        return builder.root();
    } catch (const YAML::Exception& e) {
        throw YamlError(yamlPlace(origin, e.mark) + ": " + e.msg);
    }
}

YamlNode loadCachedYaml(const std::string& text, const std::string& origin) {
    // Raised whenever the stored form or what the parser makes of a text changes.
    constexpr std::uint32_t kTreeVersion = 1;
    // Every file of a few versions of the game's assets.
    constexpr std::size_t kTreesKept = 1024;
    const std::filesystem::path folder = cacheDir();
    // An empty folder is passed on as it is; appending "yaml" to it would give a folder relative
    // to the working directory.
    const ContentCache cache(folder.empty() ? folder : folder / "yaml", ".yamltree", kTreesKept);
    // The key covers the version and the text but not the origin, so equal texts from different
    // files share one entry.
    ContentKey key;
    key.add(kTreeVersion);
    key.add(std::as_bytes(std::span(text)));
    if (auto stored = cache.find(key.value())) {
        // A stored tree that cannot be restored is treated like a missing one: the text is parsed
        // again and stored anew.
        if (auto tree = deserialise(*stored)) return *tree;
    }
    // A text with errors throws here, before anything is stored, so it is parsed and reported
    // again each time.
    YamlNode tree = loadYaml(text, origin);
    cache.store(key.value(), serialise(tree));
    return tree;
}

YamlNode YamlReader::parse(const std::string& text) const {
    try {
        return loadYaml(text, origin_);
    } catch (const YamlError& e) {
        throw AssetError(e.what());
    }
}

YamlNode YamlReader::parseCached(const std::string& text) const {
    try {
        return loadCachedYaml(text, origin_);
    } catch (const YamlError& e) {
        throw AssetError(e.what());
    }
}

void YamlReader::fail(const YamlNode& node, const std::string& what) const {
    // The place comes from the node, so pass the one at fault: onlyKeys passes the unknown key
    // itself, while required can only point at the map.
    throw AssetError(yamlPlace(origin_, node.Mark()) + ": " + what);
}

void YamlReader::onlyKeys(const YamlNode& map, const std::set<std::string>& allowed) const {
    if (!map.IsMap()) fail(map, "expected a map");
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!allowed.contains(it->first.Scalar())) {
            fail(it->first, "unknown key '" + it->first.Scalar() + "'");
        }
    }
}

YamlNode YamlReader::required(const YamlNode& map, const char* key) const {
    const YamlNode value = map[key];
    if (!value) fail(map, std::string("missing '") + key + "'");
    return value;
}

std::vector<YamlNode> YamlReader::list(const YamlNode& map, const char* key) const {
    const YamlNode value = map[key];
    // A key with nothing after it counts as an empty list, like a missing key.
    if (!value || value.IsNull()) return {};
    if (!value.IsSequence()) fail(value, std::string("'") + key + "' is a list");
    return {value.begin(), value.end()};
}

float YamlReader::number(const YamlNode& node) const {
    if (node.IsScalar()) {
        try {
            const float value = node.as<float>();
            // Infinity and NaN do convert to float, so they are refused here and end in the same
            // error as text that is no number.
            if (std::isfinite(value)) return value;
        } catch (const YAML::Exception&) {
        }
    }
    fail(node, "expected a number");
}

float YamlReader::number(const YamlNode& map, const char* key, float fallback) const {
    const YamlNode value = map[key];
    // The fallback stands in for a missing key only; a value that is there but is no number still
    // fails.
    return value ? number(value) : fallback;
}

int YamlReader::wholeNumber(const YamlNode& map, const char* key, int fallback) const {
    const YamlNode value = map[key];
    if (!value) return fallback;
    try {
        // The fallback does not hide a bad value here either: a conversion that throws becomes an
        // error at the value's place.
        return value.as<int>();
    } catch (const YAML::Exception&) {
        fail(value, "expected a whole number");
    }
}

bool YamlReader::flag(const YamlNode& node) const {
    try {
        return node.as<bool>();
    } catch (const YAML::Exception&) {
        fail(node, "expected true or false");
    }
}

bool YamlReader::flag(const YamlNode& map, const char* key, bool fallback) const {
    const YamlNode value = map[key];
    return value ? flag(value) : fallback;
}

std::string YamlReader::text(const YamlNode& node) const {
    if (!node.IsScalar()) fail(node, "expected a text");
    // Gives the scalar's characters without conversion, so an unquoted 12 comes back as "12".
    return node.Scalar();
}

Vec3 YamlReader::vector(const YamlNode& node) const {
    if (!node.IsSequence() || node.size() != 3) fail(node, "expected [x, y, z]");
    return {number(node[0]), number(node[1]), number(node[2])};
}

std::vector<float> YamlReader::numbers(const YamlNode& map, const char* key) const {
    std::vector<float> all;
    const YamlNode value = map[key];
    if (!value) return all;
    if (!value.IsSequence()) fail(value, std::string("'") + key + "' is a list of numbers");
    // One bad entry fails the whole list, with the error at that entry.
    for (const YamlNode& n : value) all.push_back(number(n));
    return all;
}

}  // namespace velmora
