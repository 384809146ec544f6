// The smaller levels of a picture, made for the graphics card: their sizes, and means
// taken in linear light for colours but as stored for data and alpha; and the bytes the
// card keeps a colour in.
#include "platform/render/mipmaps.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velmora {
namespace {

std::vector<std::uint8_t> filled(int width, int height, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<size_t>(width * height * 4), value);
}

TEST(Mipmaps, HalveEachSideDownToOneTexelRoundingDown) {
    const struct {
        int width, height;
        std::vector<std::pair<int, int>> sizes;
    } cases[] = {
        {1, 1, {}},
        {2, 2, {{1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {448, 128, {{224, 64}, {112, 32}, {56, 16}, {28, 8}, {14, 4}, {7, 2}, {3, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        const auto picture = filled(c.width, c.height, 0);
        std::vector<std::pair<int, int>> sizes;
        for (const MipLevel& level : smallerLevels(c.width, c.height, picture.data(), true)) {
            sizes.emplace_back(level.width, level.height);
            EXPECT_EQ(level.rgba.size(), static_cast<size_t>(level.width * level.height * 4));
        }
        EXPECT_EQ(sizes, c.sizes) << c.width << " x " << c.height;
    }
}

TEST(Mipmaps, ColoursAverageInLinearLightDataAndAlphaAsStored) {
    // Black and white texels side by side, in every channel.
    const std::vector<std::uint8_t> checker = {0,   0,   0,   0,   255, 255, 255, 255,
                                               255, 255, 255, 255, 0,   0,   0,   0};
    const MipLevel asColour = smallerLevels(2, 2, checker.data(), true).at(0);
    const MipLevel asData = smallerLevels(2, 2, checker.data(), false).at(0);
    // Half the light of white is kept as its square root, 0.707, not 0.5.
    EXPECT_EQ(asColour.rgba, (std::vector<std::uint8_t>{180, 180, 180, 128}));
    EXPECT_EQ(asData.rgba, (std::vector<std::uint8_t>{128, 128, 128, 128}));
}

// The card keeps a colour as the square root of its linear light, the alpha as it was.
TEST(Mipmaps, AColourIsKeptAsTheSquareRootOfItsLightAndItsAlphaAsItWas) {
    const struct {
        std::uint8_t srgb, kept;
    } cases[] = {
        {0, 0},      // black stays black
        {1, 4},      // the darkest step keeps a byte of its own
        {10, 14},    // sRGB's straight toe
        {128, 118},  // 0.216 of full light
        {188, 181},  // half the light
        {255, 255},
    };
    for (const auto& c : cases) {
        const std::uint8_t texel[4] = {c.srgb, c.srgb, c.srgb, c.srgb};
        EXPECT_EQ(colourForTheCard(texel, 1),
                  (std::vector<std::uint8_t>{c.kept, c.kept, c.kept, c.srgb}))
            << "sRGB " << int{c.srgb};
    }
}

TEST(Mipmaps, EachTexelMeansTheTwoByTwoItCoversAndAnOddLastRowOrColumnIsLeftOut) {
    // 5 x 3 texels, each 10 * row + column in every channel, read as data.
    std::vector<std::uint8_t> picture;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) picture.insert(picture.end(), 4, std::uint8_t(10 * y + x));
    }
    const std::vector<MipLevel> levels = smallerLevels(5, 3, picture.data(), false);
    ASSERT_EQ(levels.size(), 2u);
    // (0 + 1 + 10 + 11) / 4 and (2 + 3 + 12 + 13) / 4, rounded; column 4 and row 2 unread.
    EXPECT_EQ(levels[0].rgba, (std::vector<std::uint8_t>{6, 6, 6, 6, 8, 8, 8, 8}));
    // One texel high, so its row pairs with itself.
    EXPECT_EQ(levels[1].rgba, (std::vector<std::uint8_t>{7, 7, 7, 7}));
}

TEST(Mipmaps, AnEvenColourKeepsItsValueAtEveryLevel) {
    for (int value = 0; value < 256; ++value) {
        const auto picture = filled(4, 4, static_cast<std::uint8_t>(value));
        for (const MipLevel& level : smallerLevels(4, 4, picture.data(), true)) {
            ASSERT_EQ(level.rgba,
                      filled(level.width, level.height, static_cast<std::uint8_t>(value)))
                << "value " << value;
        }
    }
}

}  // namespace
}  // namespace velmora
