#pragma once
// Work kept on disk under the key of what it was made from (walkable meshes, parsed
// YAML), so that what has not changed is read instead of being made again. A file that
// is missing, cut short or damaged is simply not found.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora {

// A 64-bit digest of bytes, fed piece by piece.
class ContentKey {
  public:
    void add(std::span<const std::byte> bytes);
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void add(const T& value) { add(std::as_bytes(std::span(&value, 1))); }
    template <class T>
    void addAll(const std::vector<T>& values) {
        add(std::as_bytes(std::span(values)));
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

class ContentCache {
  public:
    // An empty folder keeps nothing. Files end in `extension`; the oldest go when there
    // are more than `filesKept`.
    ContentCache(std::filesystem::path folder, std::string extension, std::size_t filesKept)
        : folder_(std::move(folder)), extension_(std::move(extension)), filesKept_(filesKept) {}

    std::optional<std::vector<unsigned char>> find(std::uint64_t key) const;
    // Written whole or not at all; a failure only costs the next load a build.
    void store(std::uint64_t key, std::span<const unsigned char> data) const;

  private:
    std::filesystem::path fileOf(std::uint64_t key) const;
    void pruneOldest() const;
    std::filesystem::path folder_;
    std::string extension_;
    std::size_t filesKept_;
};

}  // namespace velmora
