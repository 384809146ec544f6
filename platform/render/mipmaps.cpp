#include "platform/render/mipmaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// A colour byte k stands for (k / 255)^2 of full light: in whole steps of 1 / 255^2, k^2.
// The tables give each byte's steps, each sRGB byte's kept byte, and for every number of
// steps the nearest kept byte, so that a mean in linear light takes no root.
constexpr std::uint32_t kFullLight = 255 * 255;
struct ColourTables {
    std::array<std::uint32_t, 256> steps{};
    std::array<std::uint8_t, 256> fromSrgb{};
    std::vector<std::uint8_t> keptFor = std::vector<std::uint8_t>(kFullLight + 1);
};

const ColourTables& colourTables() {
    static const ColourTables tables = [] {
        ColourTables t;
        for (std::uint32_t i = 0; i < 256; ++i) {
            t.steps[i] = i * i;
            const double c = i / 255.0;
            const double light = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            t.fromSrgb[i] = static_cast<std::uint8_t>(std::lround(std::sqrt(light) * 255));
        }
        for (size_t steps = 0; steps <= kFullLight; ++steps) {
            t.keptFor[steps] = static_cast<std::uint8_t>(std::lround(std::sqrt(double(steps))));
        }
        return t;
    }();
    return tables;
}

std::uint8_t meanAsStored(const std::uint8_t (&four)[4]) {
    return static_cast<std::uint8_t>((four[0] + four[1] + four[2] + four[3] + 2) / 4);
}

std::uint8_t meanInLinearLight(const std::uint8_t (&four)[4], const ColourTables& t) {
    const std::uint32_t sum =
        t.steps[four[0]] + t.steps[four[1]] + t.steps[four[2]] + t.steps[four[3]];
    return t.keptFor[(sum + 2) / 4];
}

// Each texel the mean of the two by two it covers; a last odd row or column has no
// partner and is left out, and a side one texel long pairs its texel with itself. The
// rows and columns are found once a texel, not once a channel: this runs over every
// picture a scene shows before its first frame.
template <bool Colour>
MipLevel halved(int width, int height, const std::uint8_t* rgba) {
    MipLevel to{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    to.rgba.resize(static_cast<size_t>(to.width) * static_cast<size_t>(to.height) * 4);
    const ColourTables& tables = colourTables();
    const auto row = [&](int y) {
        return rgba + static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) * 4;
    };
    const auto column = [&](int x) { return static_cast<size_t>(std::min(x, width - 1)) * 4; };
    std::uint8_t* out = to.rgba.data();
    for (int y = 0; y < to.height; ++y) {
        const std::uint8_t* top = row(2 * y);
        const std::uint8_t* bottom = row(2 * y + 1);
        for (int x = 0; x < to.width; ++x) {
            const size_t left = column(2 * x);
            const size_t right = column(2 * x + 1);
            for (size_t channel = 0; channel < 4; ++channel) {
                const std::uint8_t four[4] = {top[left + channel], top[right + channel],
                                              bottom[left + channel], bottom[right + channel]};
                *out++ =
                    Colour && channel < 3 ? meanInLinearLight(four, tables) : meanAsStored(four);
            }
        }
    }
    return to;
}

MipLevel halved(int width, int height, const std::uint8_t* rgba, bool colour) {
    return colour ? halved<true>(width, height, rgba) : halved<false>(width, height, rgba);
}

}  // namespace

std::vector<std::uint8_t> colourForTheCard(const std::uint8_t* srgba, std::size_t texels) {
    const ColourTables& tables = colourTables();
    std::vector<std::uint8_t> kept(texels * 4);
    for (size_t i = 0; i < kept.size(); i += 4) {
        kept[i] = tables.fromSrgb[srgba[i]];
        kept[i + 1] = tables.fromSrgb[srgba[i + 1]];
        kept[i + 2] = tables.fromSrgb[srgba[i + 2]];
        kept[i + 3] = srgba[i + 3];
    }
    return kept;
}

std::vector<MipLevel> smallerLevels(int width, int height, const std::uint8_t* rgba, bool colour) {
    std::vector<MipLevel> levels;
    if (width > 1 || height > 1) levels.push_back(halved(width, height, rgba, colour));
    while (!levels.empty() && (levels.back().width > 1 || levels.back().height > 1)) {
        const MipLevel& last = levels.back();
        levels.push_back(halved(last.width, last.height, last.rgba.data(), colour));
    }
    return levels;
}

}  // namespace velmora
