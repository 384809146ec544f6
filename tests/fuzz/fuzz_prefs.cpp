// A preferences file of any bytes: read as empty with one warning, or as its values (with
// one warning for the lines that are not values), and written back whole.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/engine.h"
#include "platform/prefs/file_prefs.h"
#include "tests/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = velmora::fuzz::ownTemporaryPath("-prefs");
    std::filesystem::create_directories(folder);
    velmora::fuzz::writeInput(folder / velmora::FilePrefs::kFileName, data, size);
    velmora::Log log;
    log.silence();
    velmora::FilePrefs prefs(folder, log);
    const int before = prefs.getInt("SensSlideData");
    prefs.setInt("SensSlideData", before);
    return 0;
}
