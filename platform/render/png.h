#pragma once
// PNG pictures to and from Texture (stb).

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render.h"

namespace velmora {

// The picture in the file, or nothing with the reason in `error`.
std::optional<Texture> readPng(const std::filesystem::path& path, std::string& error);
bool writePng(const std::filesystem::path& path, const Texture& picture, std::string& error);

}  // namespace velmora
