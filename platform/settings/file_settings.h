#pragma once
// The build settings read from a YAML file of nested maps; a missing or bad file
// counts as empty and is reported once, naming the file.

#include <filesystem>
#include <memory>

#include "engine/settings.h"

namespace velmora {

class FileSettings : public Settings {
  public:
    FileSettings(const std::filesystem::path& file, Log& log);
    // From a text, for tests.
    FileSettings(const std::string& text, const std::string& origin, Log& log);
    ~FileSettings() override;

    std::string text(std::string_view key, std::string_view fallback = "") const override;
    float number(std::string_view key, float fallback) const override;

  private:
    struct Values;
    std::unique_ptr<Values> values_;
    Log& log_;
    std::string origin_;
};

}  // namespace velmora
