/*
 * Runs the lose screen's menu object through its whole sequence and checks what is visible at each
 * stage. SceneLoseEffect moves from the approaching enemy to the reddening static, then to its
 * fade, and finally waits for input. Scenes come from loseScreen, with its references either given
 * or left out.
 */
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/player/SceneLoseEffect.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The given text lands inside the component's braces, so an empty string leaves each reference
// unset. The object names matter then, because the script looks them up by name.
std::string loseScreen(const std::string& fields) {
    return R"(
objects:
  - name: golem
    position: [0, 0, 3]
  - {name: StaticObject, components: [MeshFilter: {mesh: box}, MeshRenderer: {}]}
  - {name: BtnMainMenu, components: [MeshFilter: {mesh: box}, MeshRenderer: {}, BoxCollider: {}]}
  - {name: BtnOptions, components: [MeshFilter: {mesh: box}, MeshRenderer: {}, BoxCollider: {}]}
  - {name: BtnQuit, components: [MeshFilter: {mesh: box}, MeshRenderer: {}, BoxCollider: {}]}
  - {name: Title, components: [MeshFilter: {mesh: box}, MeshRenderer: {}]}
  - name: Lose
    components: [SceneLoseEffect: {)" +
           fields + "}]\n";
}

TEST(SceneLoseEffect, SetReferencesWriteNoWarningAndMissingOnesAreFoundByName) {
    TestEngine wired;
    wired.load(loseScreen(
        R"(enemyObject: "@golem", staticObject: "@StaticObject", btnMainMenu: "@BtnMainMenu", btnOptions: "@BtnOptions", btnQuit: "@BtnQuit", labelTitle: "@Title")"));
    wired.step();
    EXPECT_FALSE(wired.log().contains("in the Inspector"));

    TestEngine bare;
    bare.load(loseScreen(""));
    bare.step();
    for (const char* warning :
         {"No Enemy Object in the Inspector", "No Static Object in the Inspector",
          "No btnMainMenu in the Inspector", "No btnOptions in the Inspector",
          "No btnQuit in the Inspector", "No labelTitle in the Inspector"}) {
        EXPECT_TRUE(bare.log().contains(warning)) << warning;
    }
    EXPECT_EQ(bare.get<SceneLoseEffect>("@Lose").btnQuit.get(),
              &bare.get<MeshRenderer>("@BtnQuit"));
    // The buttons start with both renderer and collider off, so they can be neither seen nor hit
    // before the menu comes up.
    EXPECT_FALSE(bare.get<MeshRenderer>("@BtnQuit").enabled());
    EXPECT_FALSE(bare.get<BoxCollider>("@BtnQuit").enabled());
}

TEST(SceneLoseEffect, TheStaticTurnsRedThenFadesAndTheMenuComesUp) {
    TestEngine t;
    t.load(loseScreen(""));
    t.step();
    // Held by reference, so later reads see the colour as the effect changes it.
    const Material& staticLook = t.get<MeshRenderer>("@StaticObject").material;
    SceneLoseEffect& lose = t.get<SceneLoseEffect>("@Lose");
    t.stepSeconds(1.4f);
    EXPECT_EQ(lose.currState, loseMenuState::EnemyAppear);
    // The enemy closes in at 1.5 units a second: 3 - 2.1 leaves 0.9 after 1.4 s. When the static
    // takes over, it is moved away to -10.
    EXPECT_NEAR(t.object("@golem").transform().localPosition().z, 3 - 1.5f * 1.4f, 0.05f);
    t.stepSeconds(0.2f);
    EXPECT_EQ(lose.currState, loseMenuState::StaticGoRed);
    EXPECT_FLOAT_EQ(t.object("@golem").transform().localPosition().z, -10);
    // At 2.6 s the green channel is about halfway down while alpha is still 1; the fade belongs to
    // the next stage.
    t.stepSeconds(1);
    EXPECT_NEAR(staticLook.color.g, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(staticLook.color.a, 1);
    EXPECT_FALSE(t.get<MeshRenderer>("@Title").enabled());
    // Title and buttons appear as the fade begins, by 3.7 s, and not when it ends.
    t.stepSeconds(1.1f);
    EXPECT_EQ(lose.currState, loseMenuState::StaticFadeAway);
    EXPECT_TRUE(t.get<MeshRenderer>("@Title").enabled());
    EXPECT_TRUE(t.get<BoxCollider>("@BtnMainMenu").enabled());
    // The fade takes about two seconds, so by 5.75 s the static is almost clear and the screen
    // waits for input.
    t.stepSeconds(2.05f);
    EXPECT_EQ(lose.currState, loseMenuState::WaitingForInput);
    EXPECT_NEAR(staticLook.color.a, 0, 0.02f);
}

}  // namespace
}  // namespace velmora::game
