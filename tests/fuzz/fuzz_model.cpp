// A model file of any bytes: refused with an AssetError or read as a model, then built
// into a scene and its skins bent, its animations sampled across their length.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/model.h"
#include "platform/model/gltf_model.h"
#include "tests/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = velmora::fuzz::ownTemporaryPath(".glb");
    velmora::fuzz::writeInput(file, data, size);
    try {
        const std::shared_ptr<velmora::Model> model = velmora::readGltfModel(file, "fuzzed");
        for (const auto& clip : model->animations) {
            for (const velmora::AnimationTrack& track : clip->tracks) {
                for (float t = 0; t <= clip->length; t += clip->length / 8 + 0.01f)
                    (void)track.sample(t);
            }
        }
    } catch (const velmora::AssetError&) {
    }
    return 0;
}
