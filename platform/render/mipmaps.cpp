#include "platform/render/mipmaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// sRGB bytes in linear light, and back: the nearest byte for each of 65,536 steps of
// linear light (fine enough that each byte has steps of its own even in the dark).
struct SrgbTables {
    static constexpr int kSteps = 65536;
    std::array<float, 256> linear{};
    std::vector<std::uint8_t> nearest = std::vector<std::uint8_t>(kSteps);
};

const SrgbTables& srgbTables() {
    static const SrgbTables tables = [] {
        SrgbTables t;
        for (size_t i = 0; i < 256; ++i) {
            const float c = static_cast<float>(i) / 255;
            t.linear[i] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        size_t byte = 0;
        for (size_t step = 0; step < SrgbTables::kSteps; ++step) {
            const float value = static_cast<float>(step) / (SrgbTables::kSteps - 1);
            while (byte < 255 && value > (t.linear[byte] + t.linear[byte + 1]) / 2) ++byte;
            t.nearest[step] = static_cast<std::uint8_t>(byte);
        }
        return t;
    }();
    return tables;
}

std::uint8_t meanOf(const std::uint8_t (&four)[4], bool srgb) {
    if (!srgb) return static_cast<std::uint8_t>((four[0] + four[1] + four[2] + four[3] + 2) / 4);
    const SrgbTables& t = srgbTables();
    const float mean =
        (t.linear[four[0]] + t.linear[four[1]] + t.linear[four[2]] + t.linear[four[3]]) / 4;
    return t.nearest[static_cast<size_t>(mean * (SrgbTables::kSteps - 1) + 0.5f)];
}

MipLevel halved(int width, int height, const std::uint8_t* rgba, bool srgb) {
    MipLevel to{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    to.rgba.resize(static_cast<size_t>(to.width) * static_cast<size_t>(to.height) * 4);
    // An odd last row or column is folded into the one before it.
    const auto at = [&](int x, int y, size_t channel) {
        const auto texel =
            static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
            static_cast<size_t>(std::min(x, width - 1));
        return rgba[texel * 4 + channel];
    };
    std::uint8_t* out = to.rgba.data();
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            for (size_t channel = 0; channel < 4; ++channel) {
                const std::uint8_t four[4] = {
                    at(2 * x, 2 * y, channel), at(2 * x + 1, 2 * y, channel),
                    at(2 * x, 2 * y + 1, channel), at(2 * x + 1, 2 * y + 1, channel)};
                *out++ = meanOf(four, srgb && channel < 3);
            }
        }
    }
    return to;
}

}  // namespace

std::vector<MipLevel> smallerLevels(int width, int height, const std::uint8_t* rgba, bool srgb) {
    std::vector<MipLevel> levels;
    if (width > 1 || height > 1) levels.push_back(halved(width, height, rgba, srgb));
    while (!levels.empty() && (levels.back().width > 1 || levels.back().height > 1)) {
        const MipLevel& last = levels.back();
        levels.push_back(halved(last.width, last.height, last.rgba.data(), srgb));
    }
    return levels;
}

}  // namespace velmora
