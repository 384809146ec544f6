/*
 * Keeps blobs of bytes on disk, one file per key, each behind a header that lets a reader prove
 * the file whole. Storing writes to a partial file, renames it into place and then prunes the
 * oldest files. Finding checks the header, the length and a digest of the content, and answers a
 * mismatch like a missing file, so the caller simply builds the data again. The same hash serves
 * for the callers' keys and for the digest.
 */
#include "platform/core/content_cache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace velmora {

namespace {
// find() passes over a file that starts with other bytes, so changing these retires all files
// stored before.
constexpr char kMagic[8] = {'V', 'L', 'M', 'W', 'A', 'L', 'K', '1'};

// Written as it lies in memory, in the host's byte order, so changing a field changes the file
// format.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint64_t size;
    std::uint64_t digest;
};

std::uint64_t digestOf(std::span<const unsigned char> data) {
    ContentKey key;
    key.add(std::as_bytes(data));
    return key.value();
}
}  // namespace

// How the input is split matters: two calls of 4 bytes hash byte by byte and give another value
// than one call of 8. Callers must feed the same pieces in the same order.
void ContentKey::add(std::span<const std::byte> bytes) {
    // FNV-1a over eight bytes at a time: simple, and quick enough for the pixels of a level.
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        // Copied out because the bytes need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash_ = (hash_ ^ word) * kPrime;
    }
    for (; at < bytes.size(); ++at) hash_ = (hash_ ^ std::uint64_t(bytes[at])) * kPrime;
}

std::filesystem::path ContentCache::fileOf(std::uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
    return folder_ / (name + extension_);
}

std::optional<std::vector<unsigned char>> ContentCache::find(std::uint64_t key) const {
    if (folder_.empty()) return std::nullopt;
    // Opened at its end, so that tellg() gives the length.
    std::ifstream in(fileOf(key), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff length = in.tellg();
    Header header{};
    if (length < std::streamoff(sizeof header)) return std::nullopt;
    in.seekg(0);
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // The stored size must match the real length before it is used to allocate, so a damaged
    // header cannot ask for a huge buffer.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.key != key ||
        header.size != std::uint64_t(length) - sizeof header) {
        return std::nullopt;
    }
    std::vector<unsigned char> data(header.size);
    in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
    if (!in || digestOf(data) != header.digest) return std::nullopt;
    return data;
}

void ContentCache::store(std::uint64_t key, std::span<const unsigned char> data) const {
    if (folder_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return;
    const std::filesystem::path file = fileOf(key);
    // Runs side by side (tests do that) each write their own file and swap it in whole.
    std::filesystem::path partial = file;
    // The suffix also changes the extension, so pruning does not count partial files.
    partial += ".part" + std::to_string(::getpid());
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = key;
    header.size = data.size();
    header.digest = digestOf(data);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    // The stream's scope has ended, so the file is closed before it is renamed.
    if (!error) std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return;
    }
    pruneOldest();
}

// Age is the time of writing; find() does not refresh it, so a file in frequent use can go as
// well.
void ContentCache::pruneOldest() const {
    std::error_code error;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        // path::extension() includes the dot, so extension_ must have it too.
        if (entry.path().extension() == extension_) {
            files.emplace_back(entry.last_write_time(error), entry.path());
        }
    }
    if (files.size() <= filesKept_) return;
    std::sort(files.begin(), files.end());
    // With 5 files and 3 to keep, indices 0 and 1 go, the oldest two.
    for (size_t i = 0; i + filesKept_ < files.size(); ++i) {
        std::filesystem::remove(files[i].second, error);
    }
}

}  // namespace velmora
