// The house's start as the player's first steps and turns move the eye, and the
// flashlight with it: the door ahead, lit straight on by the beam, must stay lit in every
// frame, the one the map of the frame before stands in for and the one after it.
#include <gtest/gtest.h>

#include "tests/engine/render/drawing_engine.h"
#include "tests/support/fixed_views.h"

namespace velmora {
namespace {

// Mean brightness of the door leaf ahead at the start, in the 1280 x 720 picture.
double doorBrightness(const Texture& p) {
    constexpr int kLeft = 595, kRight = 685, kTop = 315, kBottom = 440;
    double sum = 0;
    for (int y = kTop; y < kBottom; ++y) {
        for (int x = kLeft; x < kRight; ++x) sum += testing::pixel(p, x, y).brightness();
    }
    return sum / ((kRight - kLeft) * (kBottom - kTop));
}

TEST(FirstStepPictures, TheDoorAheadStaysLitAsTheEyeMoves) {
    testing::DrawingEngine drawing;
    if (!drawing.get()) GTEST_SKIP() << drawing.whyNot();
    testing::showFixedView(*drawing.get(), testing::houseViews().front(), false);
    Transform& eye = drawing.get()->object("@Player/Head/Main Camera").transform();
    const Vec3 start = eye.position();
    const Quat facing = eye.rotation();
    Engine& engine = drawing.get()->engine();
    const double still = doorBrightness(testing::capture(engine));
    ASSERT_GT(still, 20) << "the beam misses the door";
    const struct {
        const char* move;
        Vec3 by;
        float turn;  // degrees to the right
    } moves[] = {{"4 cm ahead", {0, 0, 0.04f}, 0},
                 {"4 cm back", {0, 0, -0.04f}, 0},
                 {"4 cm aside", {0.04f, 0, 0}, 0},
                 {"a degree's turn", {0, 0, 0}, 1}};
    for (const auto& m : moves) {
        eye.setPosition(start + m.by);
        eye.setRotation(facing * euler({0, m.turn, 0}));
        for (int frame = 1; frame <= 2; ++frame) {
            EXPECT_NEAR(doorBrightness(testing::capture(engine)), still, still * 0.15)
                << m.move << ", frame " << frame << " after it";
        }
    }
}

}  // namespace
}  // namespace velmora
