#include "platform/core/yaml_reader.h"

#include <cmath>

namespace velmora {

namespace {
std::string place(const std::string& origin, const YAML::Mark& mark) {
    // yaml-cpp counts from 0 and says -1 for a node that is not there.
    const int line = mark.line < 0 ? 1 : mark.line + 1;
    const int column = mark.column < 0 ? 1 : mark.column + 1;
    return origin + ":" + std::to_string(line) + ":" + std::to_string(column);
}
}  // namespace

YAML::Node YamlReader::parse(const std::string& text) const {
    try {
        return YAML::Load(text);
    } catch (const YAML::ParserException& e) {
        throw AssetError(place(origin_, e.mark) + ": " + e.msg);
    }
}

void YamlReader::fail(const YAML::Node& node, const std::string& what) const {
    throw AssetError(place(origin_, node.Mark()) + ": " + what);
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
