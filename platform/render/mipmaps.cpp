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

std::uint8_t meanAsStored(const std::uint8_t (&four)[4]) {
    return static_cast<std::uint8_t>((four[0] + four[1] + four[2] + four[3] + 2) / 4);
}

std::uint8_t meanInLinearLight(const std::uint8_t (&four)[4], const SrgbTables& t) {
    const float mean =
        (t.linear[four[0]] + t.linear[four[1]] + t.linear[four[2]] + t.linear[four[3]]) / 4;
    return t.nearest[static_cast<size_t>(mean * (SrgbTables::kSteps - 1) + 0.5f)];
}

// Each texel the mean of the two by two it covers; a last odd row or column has no
// partner and is left out, and a side one texel long pairs its texel with itself. The
// rows and columns are found once a texel, not once a channel: this runs over every
// picture a scene shows before its first frame.
template <bool Srgb>
MipLevel halved(int width, int height, const std::uint8_t* rgba) {
    MipLevel to{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    to.rgba.resize(static_cast<size_t>(to.width) * static_cast<size_t>(to.height) * 4);
    const SrgbTables& tables = srgbTables();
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
                *out++ = Srgb && channel < 3 ? meanInLinearLight(four, tables) : meanAsStored(four);
            }
        }
    }
    return to;
}

MipLevel halved(int width, int height, const std::uint8_t* rgba, bool srgb) {
    return srgb ? halved<true>(width, height, rgba) : halved<false>(width, height, rgba);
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
