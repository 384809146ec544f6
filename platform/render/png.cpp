#include "platform/render/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace velmora {

std::optional<Texture> readPng(const std::filesystem::path& path, std::string& error) {
    int width = 0, height = 0, channels = 0;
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

bool writePng(const std::filesystem::path& path, const Texture& picture, std::string& error) {
    const size_t expected = static_cast<size_t>(picture.width) * picture.height * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        error = "the picture is empty";
        return false;
    }
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace velmora
