#pragma once
// Where the game finds its files. The source tree's assets/ holds what people write;
// the build's assets/ holds what tools make from it (sounds). VELMORA_ASSETS and
// VELMORA_BUILD_ASSETS override either, for tests and installed copies.

#include <filesystem>

namespace velmora {

std::filesystem::path assetsDir();
std::filesystem::path generatedAssetsDir();

}  // namespace velmora
