#pragma once
// For targets whose reader takes a file rather than bytes: the input is written to a
// path of this process's own, so fuzzing workers side by side never share one.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::fuzz {

inline std::filesystem::path ownTemporaryPath(const std::string& suffix) {
    return std::filesystem::temp_directory_path() /
           ("velmora-fuzz-" + std::to_string(getpid()) + suffix);
}

inline void writeInput(const std::filesystem::path& file, const std::uint8_t* data,
                       std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace velmora::fuzz
