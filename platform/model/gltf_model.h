#pragma once
// Models from glTF 2.0 binaries (tinygltf).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/model.h"

namespace velmora {

// The model in the file, turned into the engine's axes. Throws AssetError naming the
// file and what is wrong with it.
std::shared_ptr<Model> readGltfModel(const std::filesystem::path& file, const std::string& name);

}  // namespace velmora
