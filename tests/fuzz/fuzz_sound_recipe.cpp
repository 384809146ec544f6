// A sound recipe of any bytes: refused with an AssetError naming the place.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "platform/audio/sound_recipe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)velmora::parseSoundRecipe(std::string(reinterpret_cast<const char*>(data), size),
                                        "fuzz.yaml");
    } catch (const velmora::AssetError&) {
    }
    return 0;
}
