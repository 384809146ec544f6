#pragma once
// The smaller copies of a picture that sampling from afar reads, made here rather than by
// the driver: a software driver builds the code for its own way of making them at the
// first picture of each kind, which held up the first frame of every scene.

#include <cstdint>
#include <vector>

namespace velmora {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Each level half the one before (rounded down, at least 1), down to 1 x 1, after the
// picture itself (which is not copied): each texel the mean of the two by two it
// covers, the colours averaged in linear light when `srgb` (the alpha and data always
// as stored).
std::vector<MipLevel> smallerLevels(int width, int height, const std::uint8_t* rgba, bool srgb);

}  // namespace velmora
