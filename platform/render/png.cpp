/*
 * Turns PNG files into RGBA textures and textures back into PNG files, with a cache of decoded
 * pixels in between. A cached read hashes the file's bytes, looks for pixels stored under that
 * key, and falls back to decoding the file and storing the result. What is stored is a small
 * header with the size, then the raw pixels.
 */
#include "platform/render/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/content_cache.h"
#include "platform/core/paths.h"

namespace velmora {

std::optional<Texture> readPng(const std::filesystem::path& path, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb deliver four channels whatever the file holds; `channels` only
    // receives the file's own count. The copy below relies on this for its length of width *
    // height * 4.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(path.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable picture";
        return std::nullopt;
    }
    Texture picture;
    picture.name = path.stem().string();
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
    return picture;
}

namespace {

// Part of every cache key, so changing it leaves all entries stored before unfound.
constexpr std::uint32_t kPixelsVersion = 1;

struct PixelsHeader {
    std::uint32_t width;
    std::uint32_t height;
};

std::optional<std::string> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Nothing is returned for an entry that does not add up, and the caller then decodes the file
// again. A 2 by 3 picture must be exactly 8 header bytes plus 24 pixel bytes, 32 in all.
std::optional<Texture> fromStored(const std::vector<unsigned char>& stored, std::string name) {
    PixelsHeader header{};
    if (stored.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, stored.data(), sizeof header);
    const std::size_t pixels = std::size_t(header.width) * header.height * 4;
    if (header.width == 0 || header.height == 0 || stored.size() != sizeof header + pixels) {
        return std::nullopt;
    }
    Texture picture;
    picture.name = std::move(name);
    picture.width = int(header.width);
    picture.height = int(header.height);
    picture.rgba.assign(stored.begin() + sizeof header, stored.end());
    return picture;
}

std::vector<unsigned char> toStored(const Texture& picture) {
    const PixelsHeader header{std::uint32_t(picture.width), std::uint32_t(picture.height)};
    std::vector<unsigned char> stored(sizeof header + picture.rgba.size());
    std::memcpy(stored.data(), &header, sizeof header);
    std::memcpy(stored.data() + sizeof header, picture.rgba.data(), picture.rgba.size());
    return stored;
}

}  // namespace

std::optional<Texture> readCachedPng(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> bytes = fileBytes(path);
    // Goes to the decoder although the file could not be opened, so that `error` gets its reason.
    if (!bytes) return readPng(path, error);
    // Every picture of a few versions of the game's assets (some megabytes).
    constexpr std::size_t kPicturesKept = 256;
    const std::filesystem::path folder = cacheDir();
    // An empty folder is passed on as it is, since appending to it would give a relative path
    // under the working directory.
    const ContentCache cache(folder.empty() ? folder : folder / "pictures", ".rgba", kPicturesKept);
    ContentKey key;
    key.add(kPixelsVersion);
    // The key comes from the contents and not the path, so identical files share one entry. That
    // is why the name is not stored but taken from the path on each read.
    key.add(std::as_bytes(std::span(*bytes)));
    if (auto stored = cache.find(key.value())) {
        if (auto picture = fromStored(*stored, path.stem().string())) return picture;
    }
    std::optional<Texture> picture = readPng(path, error);
    // Only a decoded picture is kept; a failure is tried afresh next time.
    if (picture) cache.store(key.value(), toStored(*picture));
    return picture;
}

bool writePng(const std::filesystem::path& path, const Texture& picture, std::string& error) {
    const size_t expected = static_cast<size_t>(picture.width) * picture.height * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        error = "the picture is empty";
        return false;
    }
    // The last argument is the bytes from one row to the next: the rows lie close together, four
    // bytes a pixel.
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace velmora
