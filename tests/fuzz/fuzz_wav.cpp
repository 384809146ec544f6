// A WAV file of any bytes: refused with an AssetError or read as a clip.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/engine.h"
#include "platform/audio/wav_file.h"
#include "tests/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = velmora::fuzz::ownTemporaryPath(".wav");
    velmora::fuzz::writeInput(file, data, size);
    try {
        (void)velmora::readWav(file);
    } catch (const velmora::AssetError&) {
    }
    return 0;
}
