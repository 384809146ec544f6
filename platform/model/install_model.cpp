/*
 * Registers the loader that turns a model name into a .glb path under the assets' models folder.
 */
#include "platform/app/install.h"
#include "platform/core/paths.h"
#include "platform/model/gltf_model.h"

namespace velmora {

void installModels(Engine& engine, const RunOptions&) {
    engine.assets().addLoader<Model>([](const std::string& name) {
        return readGltfModel(assetsDir() / "models" / (name + ".glb"), name);
    });
}

}  // namespace velmora
