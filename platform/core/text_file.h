#pragma once
// Reading a file the game was pointed at (a scene, an input script, preferences,
// settings, a clip, a sound recipe, a WAV file) without trusting it: only a regular
// file, only up to a size, and never waiting on one that has no end (a FIFO, a device).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class GuardedFile {
  public:
    // The file opened for reading, or nothing with `why` saying what was wrong with it.
    static std::optional<GuardedFile> open(const std::filesystem::path& file, std::size_t limit,
                                           std::string& why);
    GuardedFile(GuardedFile&& other) noexcept;
    GuardedFile& operator=(GuardedFile&&) = delete;
    ~GuardedFile();

    std::size_t size() const { return size_; }
    // `bytes` bytes from `at`; false when the file ends before them or cannot be read.
    bool readAt(std::uint64_t at, void* into, std::size_t bytes) const;
    // Everything from the start, or nothing with `why` saying why.
    std::optional<std::string> readAll(std::string& why) const;

  private:
    GuardedFile(int fd, std::size_t size) : fd_(fd), size_(size) {}
    int fd_;
    std::size_t size_;
};

// The text of `file`, or nothing with `why` saying what was wrong with it.
std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t limit,
                                        std::string& why);

}  // namespace velmora
