// A whole visit as a player makes it: the menu room's PLAY sign, the house at Easy, the
// eight pages and the exit door, the closing scene and the advert back to the menu, where
// the HIGHSCORE sign's board now holds the win.

#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "game/menus/Highscores.h"
#include "game/setup/BetweenScenesValues.h"
#include "game/world/countBookPages.h"
#include "tests/game/menus/menu_touch.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {
namespace {

using game::BetweenScenesValues;

constexpr Vec3 kBeforeTheExitDoor{117, -1.9f, 61.3f};
constexpr Vec3 kExitDoor{117, -2.2f, 60.05f};

class HighscoreVisit : public ::testing::Test {
  protected:
    ~HighscoreVisit() override {
        BetweenScenesValues::difficultyEasy = BetweenScenesValues::difficultyMedium =
            BetweenScenesValues::difficultyHard = false;
    }
    // The player's eyes at `eye`, looking at `target`, and a tap in the middle of them.
    void tapFrom(Vec3 eye, Vec3 target) {
        GameObject& player = engine.object("@Player");
        player.transform().setPosition(eye - Vec3{0, 0.7f, 0});
        engine.step(2);
        Transform& view = engine.object("@Player/Head/Main Camera").transform();
        view.setPosition(eye);
        view.lookAt(target);
        engine.engine().physics().syncTransforms();
        engine.tap(engine.screenMiddle());
    }

    TestEngine engine;
};

TEST_F(HighscoreVisit, AWinThroughTheRoomsSignsIsOnTheBoardBackInTheMenu) {
    testing::pastTheFirstStart(engine);
    engine.loadScene("Menu");
    engine.step();
    touchSign(engine, "@MenuRoom/PlaySign");
    waitForTheMenuCamera(engine);
    tapControl(engine, "@Canvas/LevelsMenu/House");
    tapControl(engine, "@Canvas/DifficultyMenu/Easy");
    ASSERT_EQ(engine.engine().scenes().activeName(), "Scen");
    ASSERT_TRUE(BetweenScenesValues::difficultyEasy);

    engine.step();
    engine.object("@Mom").setActive(false);
    engine.get<game::countBookPages>("@WorldUi/Counters").bookPages = 8;
    engine.stepSeconds(1);
    tapFrom(kBeforeTheExitDoor, kExitDoor);
    for (int frame = 0; frame < 60 * 90 && engine.engine().scenes().activeName() != "Menu";
         ++frame) {
        engine.step();
    }
    ASSERT_EQ(engine.engine().scenes().activeName(), "Menu") << "the win ends in the menu";
    const game::LevelRecord easy = game::readRecord(engine.engine().prefs(), "house", "easy");
    EXPECT_EQ(easy.wins, 1);
    EXPECT_EQ(easy.pages, 8);
    EXPECT_GT(easy.bestSeconds, 0);

    engine.step();
    touchSign(engine, "@MenuRoom/HighscoreSign");
    ASSERT_TRUE(engine.object("@MenuRoom/HighscoreBoard").activeSelf());
    const std::string wins = engine.get<Text>("@MenuRoom/HighscoreBoard/BoardText/Wins").text;
    const std::string pages = engine.get<Text>("@MenuRoom/HighscoreBoard/BoardText/Pages").text;
    EXPECT_EQ(wins, "Wins\n1\n0\n0\n0\n");
    EXPECT_EQ(pages.substr(0, pages.find('\n', 6)), "Pages\n8 / 8");
}

}  // namespace
}  // namespace velmora::testing
