#pragma once
// Where the game finds its files. The source tree's assets/ holds what people write;
// the build's assets/ holds what tools make from it (sounds). VELMORA_ASSETS and
// VELMORA_BUILD_ASSETS override either, for tests and installed copies.

#include <filesystem>

namespace velmora {

std::filesystem::path assetsDir();
std::filesystem::path generatedAssetsDir();
// Where work worth keeping between runs goes (walkable meshes): VELMORA_CACHE, else
// $XDG_CACHE_HOME/velmora, else ~/.cache/velmora; empty when there is nowhere.
std::filesystem::path cacheDir();
// Whether a file is there; a name the system cannot even look up (too long, say) is
// simply not there, so a scene naming one gets the asset's own "not found" error.
bool fileExists(const std::filesystem::path& file);

}  // namespace velmora
