#pragma once
// A cache folder of a test's own (VELMORA_CACHE), empty at the start and gone at the end;
// the folder the run had before is restored.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

class CacheFolder {
  public:
    explicit CacheFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        if (const char* before = std::getenv("VELMORA_CACHE")) previous_ = before;
        std::filesystem::remove_all(path);
        ::setenv("VELMORA_CACHE", path.c_str(), 1);
    }
    ~CacheFolder() {
        if (previous_) {
            ::setenv("VELMORA_CACHE", previous_->c_str(), 1);
        } else {
            ::unsetenv("VELMORA_CACHE");
        }
        std::filesystem::remove_all(path);
    }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

    // Every file kept, in any folder below.
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> all;
        if (!std::filesystem::exists(path)) return all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) all.push_back(entry.path());
        }
        return all;
    }

    const std::filesystem::path path;

  private:
    std::optional<std::string> previous_;
};

}  // namespace velmora::testing
