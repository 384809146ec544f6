#pragma once
// Reading asset files (clips, sound recipes) written in YAML: each value checked as it
// is read, and a bad one refused with an AssetError that says file:line:column: what.

#include <yaml-cpp/yaml.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/core/yaml_tree.h"

namespace velmora {

// A YAML text that cannot be read, its message already "file:line:column: what".
class YamlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How deep a YAML text may nest and how many values its aliases may stand for; the
// game's own files stay far below both.
constexpr std::size_t kMaxYamlDepth = 64;
constexpr std::size_t kMaxYamlNodes = 200'000;

// "origin:line:column" of a place in a YAML text, counted from 1.
std::string yamlPlace(const std::string& origin, const YAML::Mark& mark);
// Parses a text once its nesting and its aliases are seen to stay within the bounds
// above, so that no file can overflow the stack of a reader or fill the memory. Throws
// YamlError.
YamlNode loadYaml(const std::string& text, const std::string& origin);
// The same for the text of an asset file, whose tree is kept in the cache folder under a
// key of the text: a file read before is not parsed again.
YamlNode loadCachedYaml(const std::string& text, const std::string& origin);

class YamlReader {
  public:
    explicit YamlReader(std::string origin) : origin_(std::move(origin)) {}

    YamlNode parse(const std::string& text) const;
    // As parse, through the cache (loadCachedYaml).
    YamlNode parseCached(const std::string& text) const;
    [[noreturn]] void fail(const YamlNode& node, const std::string& what) const;

    // Refuses a map with a key outside `allowed` (a misspelt key would be lost).
    void onlyKeys(const YamlNode& map, const std::set<std::string>& allowed) const;
    YamlNode required(const YamlNode& map, const char* key) const;
    // The elements of a list under `key`; none when the key is absent.
    std::vector<YamlNode> list(const YamlNode& map, const char* key) const;

    float number(const YamlNode& node) const;
    float number(const YamlNode& map, const char* key, float fallback) const;
    int wholeNumber(const YamlNode& map, const char* key, int fallback) const;
    bool flag(const YamlNode& node) const;
    bool flag(const YamlNode& map, const char* key, bool fallback) const;
    std::string text(const YamlNode& node) const;
    Vec3 vector(const YamlNode& node) const;
    std::vector<float> numbers(const YamlNode& map, const char* key) const;

    template <class E>
    E choice(const YamlNode& node, const std::map<std::string, E>& options) const {
        auto found = options.find(text(node));
        if (found != options.end()) return found->second;
        std::string allowed;
        for (const auto& [name, value] : options) allowed += (allowed.empty() ? "" : ", ") + name;
        fail(node, "'" + node.Scalar() + "' is none of " + allowed);
    }

  private:
    std::string origin_;
};

}  // namespace velmora
