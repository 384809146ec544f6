// Fixed views of the real levels compared with pictures looked at and kept, at a quarter
// of the size (4 x 4 pixels averaged, which also evens out the film grain). After a
// change of look, look at the new pictures and keep them with:
//   VELMORA_UPDATE_GOLDENS=1 build/tests/velmora_tests --gtest_filter='Golden*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/png.h"
#include "tests/engine/render/drawing_engine.h"
#include "tests/support/fixed_views.h"

namespace velmora {
namespace {

// Width and height are divided in whole numbers, so 1280 x 720 becomes 320 x 180 and any remainder
// at the right or bottom is dropped.
constexpr int kShrink = 4;
// Drivers and their versions round a little differently; a changed look moves far more.
constexpr double kMeanDifference = 2.0;
// A pixel counts as different when any one of its colour channels is off by more than this, out of
// 255.
constexpr int kPixelDifference = 40;
// In a picture of 320 x 180 this allows 288 pixels.
constexpr double kShareOfDifferentPixels = 0.005;

Texture shrunk(const Texture& p) {
    Texture small;
    small.width = p.width / kShrink;
    small.height = p.height / kShrink;
    small.rgba.resize(static_cast<size_t>(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kShrink; ++dy) {
                    for (int dx = 0; dx < kShrink; ++dx) {
                        sum += p.rgba[(static_cast<size_t>(y * kShrink + dy) * p.width +
                                       static_cast<size_t>(x * kShrink + dx)) *
                                          4 +
                                      static_cast<size_t>(c)];
                    }
                }
                // At most 16 * 255 = 4080 is summed, so the average fits a byte; its fraction is
                // cut off.
                small.rgba[(static_cast<size_t>(y) * small.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(sum / (kShrink * kShrink));
            }
        }
    }
    return small;
}

// The mean is per channel, 0 to 255, and notices a slight shift of the whole picture; the share, 0
// to 1, notices a small spot that changed a lot.
struct Difference {
    double mean = 0;
    double shareOfDifferentPixels = 0;
};

// Both pictures must have the same size, since the second is read at the first's indices; the test
// asserts that before calling. Alpha is left out. A pixel off by 50, 10 and 0 adds 60 to the total
// and, as 50 is over 40, one to the count.
Difference compare(const Texture& seen, const Texture& kept) {
    long long total = 0;
    long long different = 0;
    for (size_t i = 0; i < seen.rgba.size(); i += 4) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int d = std::abs(seen.rgba[i + c] - kept.rgba[i + c]);
            total += d;
            largest = std::max(largest, d);
        }
        different += largest > kPixelDifference;
    }
    const double pixels = static_cast<double>(seen.rgba.size() / 4);
    return {static_cast<double>(total) / (pixels * 3), static_cast<double>(different) / pixels};
}

class GoldenPictures : public ::testing::TestWithParam<testing::FixedView> {};

TEST_P(GoldenPictures, LookAsTheyWereKept) {
    testing::DrawingEngine drawing;
    if (!drawing.get()) GTEST_SKIP() << drawing.whyNot();
    const testing::FixedView& view = GetParam();
    testing::showFixedView(*drawing.get(), view, false);
    const Texture full = testing::capture(drawing.get()->engine());
    const Texture seen = shrunk(full);
    const std::filesystem::path kept =
        std::filesystem::path(VELMORA_TEST_DIR) / "engine/render/golden" / (view.name + ".png");
    std::string error;
    // Set to any value, this keeps the new picture instead of comparing. The test then ends as
    // skipped, as a comparison with the picture just written would prove nothing.
    if (std::getenv("VELMORA_UPDATE_GOLDENS")) {
        const std::filesystem::path large =
            std::filesystem::temp_directory_path() / ("velmora-golden-" + view.name + "-full.png");
        ASSERT_TRUE(writePng(kept, seen, error) && writePng(large, full, error)) << error;
        GTEST_SKIP() << "kept " << kept.string() << "; look at it, full size in " << large.string();
    }
    const std::optional<Texture> golden = readPng(kept, error);
    ASSERT_TRUE(golden) << error << " (make it with VELMORA_UPDATE_GOLDENS=1)";
    // These stop the test on a mismatch, so that compare does not read past the kept picture's
    // end.
    ASSERT_EQ(golden->width, seen.width);
    ASSERT_EQ(golden->height, seen.height);
    const Difference d = compare(seen, *golden);
    // Either limit alone is enough to fail; a value exactly at its limit passes.
    if (d.mean > kMeanDifference || d.shareOfDifferentPixels > kShareOfDifferentPixels) {
        const std::filesystem::path now =
            std::filesystem::temp_directory_path() / ("velmora-golden-" + view.name + ".png");
        // Saved at the reduced size, so it can be laid beside the kept one.
        writePng(now, seen, error);
        ADD_FAILURE() << view.name << " differs from " << kept.string() << ": mean difference "
                      << d.mean << ", " << d.shareOfDifferentPixels * 100
                      << "% of pixels far off; the picture now is " << now.string();
    }
}

INSTANTIATE_TEST_SUITE_P(FixedViews, GoldenPictures, ::testing::ValuesIn(testing::houseViews()),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the dashes go. The picture's file name keeps them, and
                             // two views must not differ only in a dash and an underscore.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace velmora
