#include "platform/render/mipmaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// The linear light of each byte a colour is kept in (its square), and of each sRGB byte
// the byte it is kept in.
struct ColourTables {
    std::array<float, 256> linear{};
    std::array<std::uint8_t, 256> fromSrgb{};
};

std::uint8_t keptAs(float linearLight) {
    return static_cast<std::uint8_t>(std::sqrt(linearLight) * 255 + 0.5f);
}

const ColourTables& colourTables() {
    static const ColourTables tables = [] {
        ColourTables t;
        for (size_t i = 0; i < 256; ++i) {
            const float c = static_cast<float>(i) / 255;
            t.linear[i] = c * c;
            t.fromSrgb[i] =
                keptAs(c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f));
        }
        return t;
    }();
    return tables;
}

std::uint8_t meanAsStored(const std::uint8_t (&four)[4]) {
    return static_cast<std::uint8_t>((four[0] + four[1] + four[2] + four[3] + 2) / 4);
}

std::uint8_t meanInLinearLight(const std::uint8_t (&four)[4], const ColourTables& t) {
    const float mean =
        (t.linear[four[0]] + t.linear[four[1]] + t.linear[four[2]] + t.linear[four[3]]) / 4;
    return keptAs(mean);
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
    for (size_t i = 0; i < kept.size(); ++i) {
        kept[i] = i % 4 == 3 ? srgba[i] : tables.fromSrgb[srgba[i]];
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
