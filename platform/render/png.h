#pragma once
// PNG pictures to and from Texture (stb).

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render.h"

namespace velmora {

// The picture in the file, or nothing with the reason in `error`.
std::optional<Texture> readPng(const std::filesystem::path& path, std::string& error);
// The same, the pixels kept in the cache folder under a key of the file's bytes: decoding
// the house's pictures is a good part of loading it.
std::optional<Texture> readCachedPng(const std::filesystem::path& path, std::string& error);
bool writePng(const std::filesystem::path& path, const Texture& picture, std::string& error);

}  // namespace velmora
