#pragma once
// The textures of a folder (assets/textures), read through the cache. A start of the game
// reads a dozen of them before its first frame, after the window, which takes the longest:
// so the loader remembers which pictures a start in a scene read, and the next start in
// that scene reads them again on a thread of its own while the window is made.

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render.h"

namespace velmora {

class PictureLoader {
  public:
    // `starting` says whether the run is still before its first frame. An empty `start`
    // (no scene to start in) reads nothing ahead and remembers nothing.
    PictureLoader(std::filesystem::path folder, std::string start, std::function<bool()> starting);
    // Remembers what the start read, for the next one.
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Throws AssetError naming the file when there is no such picture or it cannot be read.
    std::shared_ptr<Texture> load(const std::string& name);
    // The names being read ahead, in the order the last start read them.
    const std::vector<std::string>& readingAhead() const { return ahead_; }

  private:
    using ReadAhead = std::map<std::string, std::optional<Texture>>;

    std::filesystem::path folder_;
    std::string start_;
    std::function<bool()> starting_;
    std::vector<std::string> ahead_;
    std::future<ReadAhead> reading_;
    ReadAhead read_;
    std::vector<std::string> startRead_;  // what this start has read so far
};

}  // namespace velmora
