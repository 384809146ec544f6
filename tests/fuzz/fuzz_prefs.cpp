// A preferences file of any bytes: read as empty with one warning or as its values,
// and written back whole.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "platform/prefs/file_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-fuzz-prefs-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream file(folder / velmora::FilePrefs::kFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    velmora::Log log;
    log.silence();
    velmora::FilePrefs prefs(folder, log);
    const int before = prefs.getInt("SensSlideData");
    prefs.setInt("SensSlideData", before);
    return 0;
}
