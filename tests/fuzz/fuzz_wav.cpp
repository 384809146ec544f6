// A WAV file of any bytes: refused with an AssetError or read as a clip.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "platform/audio/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("velmora-fuzz-" + std::to_string(getpid()) + ".wav");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    try {
        (void)velmora::readWav(file);
    } catch (const velmora::AssetError&) {
    }
    return 0;
}
