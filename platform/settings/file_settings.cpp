/*
 * Loads a YAML text once, in the constructor, flattens its nested maps into a table of dotted
 * keys, and answers lookups from that table alone. The path constructor reads the file and passes
 * its text to the text constructor, which does the parsing. A parse error is logged and leaves the
 * table empty, so text and number then return the caller's fallback.
 */
#include "platform/settings/file_settings.h"

#include <yaml-cpp/yaml.h>

#include <map>
#include <sstream>

#include "platform/core/text_file.h"
#include "platform/core/yaml_reader.h"

namespace velmora {

// Flattened to dotted keys once, so lookups never touch the parser again.
struct FileSettings::Values {
    // The transparent comparator lets find take a string_view key without building a std::string.
    std::map<std::string, std::string, std::less<>> byKey;

    // A map {a: {b: 1}} is stored as "a.b" -> "1". Nodes that are neither map nor scalar add no
    // entry, so looking them up gives the fallback.
    void flatten(const YamlNode& node, const std::string& prefix) {
        if (node.IsMap()) {
            for (const auto& entry : node) {
                const std::string name = entry.first.as<std::string>();
                flatten(entry.second, prefix.empty() ? name : prefix + "." + name);
            }
        } else if (node.IsScalar()) {
            byKey[prefix] = node.Scalar();
        }
    }
};

namespace {

constexpr std::size_t kMaxSettingsBytes = 1 << 20;

std::string readSettings(const std::filesystem::path& file, Log& log) {
    std::string why;
    auto text = readTextFile(file, kMaxSettingsBytes, why);
    if (!text) log.error(file.string(), ":1:1: ", why);
    return text.value_or("");
}

}  // namespace

FileSettings::FileSettings(const std::filesystem::path& file, Log& log)
    : FileSettings(std::filesystem::exists(file) ? readSettings(file, log) : std::string(),
                   file.string(), log) {
    if (!std::filesystem::exists(file)) log.error(file.string(), ": no build settings file");
}

FileSettings::FileSettings(const std::string& text, const std::string& origin, Log& log)
    : values_(std::make_unique<Values>()), log_(log), origin_(origin) {
    try {
        const YamlNode root = loadYaml(text, origin);
        if (!root.IsNull() && !root.IsMap()) {
            log.error(origin, ": build settings must be a map of keys");
            return;
        }
        values_->flatten(root, "");
    } catch (const YamlError& e) {
        log.error(e.what());
        // Flattening may have stopped halfway; clearing drops the keys stored so far.
        values_->byKey.clear();
    } catch (const YAML::Exception& e) {
        log.error(yamlPlace(origin, e.mark), ": ", e.msg);
        values_->byKey.clear();
    }
}

FileSettings::~FileSettings() = default;

std::string FileSettings::text(std::string_view key, std::string_view fallback) const {
    auto found = values_->byKey.find(key);
    return found != values_->byKey.end() ? found->second : std::string(fallback);
}

float FileSettings::number(std::string_view key, float fallback) const {
    auto found = values_->byKey.find(key);
    if (found == values_->byKey.end()) return fallback;
    std::istringstream in(found->second);
    float value = 0;
    // Requiring the end of the text refuses trailing characters: "1.5" passes, while "12px" stops
    // at the p and gives the fallback.
    if ((in >> value) && in.eof()) return value;
    log_.error(origin_, ": ", key, " is not a number");
    return fallback;
}

}  // namespace velmora
