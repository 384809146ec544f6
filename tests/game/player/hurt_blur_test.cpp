/*
 * Checks that the renderer's hurt blur follows whichever of two health components is enabled on
 * the player. HurtBlur passes the value on during a step, so the tests write health, step, and
 * then read the renderer.
 */
#include <gtest/gtest.h>

#include "engine/render.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthOwn.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

// The attic's player: the simpler health in use, the house's one switched off.
constexpr const char* kPlayer = R"(
objects:
  - name: Player
    components:
      - PlayerHealthOwn: {health: 100}
      - PlayerHealth: {enabled: false, health: 100}
      - HurtBlur: {}
)";

TEST(HurtBlur, TheViewBlursAsTheHealthInUseFallsAndClearsWhenThePlayerGoes) {
    testing::TestEngine t;
    t.load(kPlayer);
    const Renderer& renderer = t.engine().render();
    struct Case {
        float health, blur;
    };
    // The blur is 1 - health / 100 held between 0 and 1: 75 gives 0.25, while -20 stays at 1 and
    // 150 at 0.
    for (const Case c : {Case{100, 0}, Case{75, 0.25f}, Case{0, 1}, Case{-20, 1}, Case{150, 0}}) {
        t.get<PlayerHealthOwn>("@Player").health = c.health;
        t.step();
        EXPECT_FLOAT_EQ(renderer.hurtBlur(), c.blur) << "at health " << c.health;
    }
    // The switched-off health model is not the player's.
    t.get<PlayerHealthOwn>("@Player").health = 100;
    t.get<PlayerHealth>("@Player").health = 10;
    t.step();
    EXPECT_FLOAT_EQ(renderer.hurtBlur(), 0);

    t.get<PlayerHealthOwn>("@Player").health = 50;
    t.step();
    // No step follows, so deactivating the player must clear the blur by itself.
    t.object("@Player").setActive(false);
    EXPECT_FLOAT_EQ(renderer.hurtBlur(), 0);
}

}  // namespace
}  // namespace velmora::game
