#pragma once
// Reading a whole file the game was pointed at (a scene, an input script, preferences,
// settings) without trusting it: only a regular file, only up to a size, and never
// waiting on one that has no end (a FIFO, a device).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// The text of `file`, or nothing with `why` saying what was wrong with it.
std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t limit,
                                        std::string& why);

}  // namespace velmora
