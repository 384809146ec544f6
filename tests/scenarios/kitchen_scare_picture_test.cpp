// The kitchen doorway's scare as the player sees it: the ambient light's flicker reads as
// a flicker, black is black, and the pale blue it leaves behind is faint moonlight.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/render.h"
#include "game/player/FPSControllerNEW.h"
#include "tests/engine/render/drawing_engine.h"

namespace velmora {
namespace {

TEST(KitchenScarePictures, TheRoomFlickersGoesBlackAndComesBackFaintlyMoonlit) {
    testing::DrawingEngine drawing;
    if (!drawing.get()) GTEST_SKIP() << drawing.whyNot();
    testing::TestEngine& t = *drawing.get();
    t.loadScene("Scen");
    t.stepSeconds(2, 0.05f);  // the black the level opens with has faded
    // The flashlight is the scare's constant; the room around it is the ambient light's.
    t.get<Light>("@Player/Head/Main Camera/Flashlight").setEnabled(false);
    // The middle of the view, clear of the interface.
    const auto room = [&] {
        const Texture p = testing::capture(t.engine());
        double sum = 0;
        for (int y = 100; y < 560; ++y) {
            for (int x = 320; x < 960; ++x) sum += testing::pixel(p, x, y).brightness();
        }
        return sum / (460.0 * 640.0);
    };
    const double before = room();
    t.engine().input().keyDown('w');
    for (int frames = 0; t.get<game::FPSControllerNEW>("@Player").enabled() && frames < 600;
         ++frames) {
        t.step();
    }
    t.engine().input().keyUp('w');
    ASSERT_FALSE(t.get<game::FPSControllerNEW>("@Player").enabled()) << "the scare never started";
    std::vector<double> seen = {room()};
    for (int i = 0; i < 3; ++i) {
        t.stepSeconds(0.1f);
        seen.push_back(room());
    }
    t.stepSeconds(3.9f, 0.05f);  // nothing to see until the light comes back
    const double after = room();
    const double dim = seen[0], bright = seen[1], dimAgain = seen[2], black = seen[3];
    EXPECT_GT(bright, dim * 2) << "the flicker does not read";
    EXPECT_NEAR(dimAgain, dim, 1);
    EXPECT_LT(black, 0.5) << "black is not black";
    EXPECT_NEAR(after, bright, 2) << "the light does not come back as it flickered";
    EXPECT_GT(after, before) << "the moonlight after the scare is no brighter than the start";
    EXPECT_LT(after, 30) << "the moonlight lights the house";
}

}  // namespace
}  // namespace velmora
