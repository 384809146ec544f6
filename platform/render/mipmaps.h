#pragma once
// The smaller copies of a picture that sampling from afar reads, made here rather than by
// the driver: a software driver builds the code for its own way of making them at the
// first picture of each kind, which held up the first frame of every scene.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture of colours as the card keeps it: each colour byte the square root of the
// sRGB byte's linear light (the shader squares it back), the alpha as it was. A software
// renderer samples plain bytes on its fast path but decodes sRGB texel by texel before
// filtering; a gamma of 2 steps finer than sRGB at the very bottom of the dark and about
// as finely at 1 % of full light.
std::vector<std::uint8_t> colourForTheCard(const std::uint8_t* srgba, std::size_t texels);

// Each level half the one before (rounded down, at least 1), down to 1 x 1, after the
// picture itself (which is not copied): each texel the mean of the two by two it
// covers, the colours (as `colourForTheCard` keeps them) averaged in linear light when
// `colour` (the alpha and data always as stored).
std::vector<MipLevel> smallerLevels(int width, int height, const std::uint8_t* rgba, bool colour);

}  // namespace velmora
