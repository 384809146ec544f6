// Three games in a row from the menu, in one process, as a player who keeps playing would:
// each game starts where it was chosen, with the chosen difficulty, and every reference
// to the holders that outlive the scenes finds the one holder that carries the state.
// A level that would not load tells the player so and lets him back to the menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthOwn.h"
#include "game/player/saveSensitivityData.h"
#include "game/setup/BetweenScenesValues.h"
#include "game/world/countBookPages.h"
#include "platform/scenefile/file_scene_manager.h"
#include "tests/game/menus/menu_touch.h"
#include "tests/support/game_run.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// Written into the holder during the first game and expected back as the camera's YawSpeed in the
// second and third.
constexpr float kChosenSensitivity = 222;

enum class Level { House, Attic };
enum class Ending { Death, Win, Quit };

struct Game {
    Level level;
    Ending ending;
};

struct Evening {
    const char* name;
    const char* difficulty;  // the house's button; the attic asks none
    float strike;            // what a strike costs in the house at that difficulty
    std::vector<Game> games;
};

// GoogleTest finds this by argument-dependent lookup and prints the evening's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Evening& evening, std::ostream* out) {
    *out << evening.name;
}

class AgainAndAgain : public ::testing::TestWithParam<Evening> {
  protected:
    AgainAndAgain() {
        // These flags are static and outlive a test, so a difficulty chosen in an earlier one
        // would still be set here. They are cleared before the menu loads.
        BetweenScenesValues::difficultyEasy = BetweenScenesValues::difficultyMedium =
            BetweenScenesValues::difficultyHard = false;
        testing::pastTheFirstStart(engine);
        engine.loadScene("Menu");
        engine.step();
    }

    const std::string& sceneName() { return engine.engine().scenes().activeName(); }
    int failedLoads() {
        return static_cast<FileSceneManager&>(engine.engine().scenes()).failedLoads();
    }
    // Roots already marked for destruction are left out: a second holder that is on its way out
    // may still be in the list, and counting it would break the checks for exactly one.
    std::vector<GameObject*> rootsNamed(const std::string& name) {
        std::vector<GameObject*> found;
        for (GameObject* root : engine.scene().roots()) {
            if (root->name() == name && !root->pendingDestroy()) found.push_back(root);
        }
        return found;
    }
    // Gives up quietly after the given time, counting a sixtieth of a second for each step, so the
    // caller must check the scene's name itself. The two extra steps let the menu run before the
    // next game starts from it.
    void stepUntilMenu(float seconds) {
        for (float t = 0; t < seconds && sceneName() != "Menu"; t += 1.0f / 60) engine.step();
        engine.step(2);
    }

    // Goes from the menu's sign through the level menu into the level. The house asks for a
    // difficulty before it loads; the attic ignores that argument but has a start screen, which
    // can only be tapped after the step that brings the new scene in.
    void start(Level level, const std::string& difficulty) {
        testing::touchSign(engine, "@MenuRoom/PlaySign");
        testing::waitForTheMenuCamera(engine);
        if (level == Level::House) {
            tapControl("@Canvas/LevelsMenu/House");
            tapControl("@Canvas/DifficultyMenu/" + difficulty);
        } else {
            tapControl("@Canvas/LevelsMenu/Attic");
        }
        engine.step();
        if (level == Level::Attic) tapControl("@Interface/StartScreen/Stick");
    }
    // Only sets up the death; the level's own code has to notice it in the frames that follow and
    // lead back to the menu.
    void die(Level level) {
        if (level == Level::House) {
            engine.get<PlayerHealth>("@Player").health = 0;
        } else {
            // Her stare, close in front of him, drains what little is left.
            engine.get<PlayerHealthOwn>("@Player").health = 0.01f;
            putAt("@Velmora", {5, -2.8f, 4.7f});
        }
    }
    void win(Level level) {
        if (level == Level::House) {
            // Eyes at the exit door with the pages already found; this is about what
            // follows the win, not about finding them.
            engine.object("@Player/Head/Main Camera").setActive(false);
            engine.load("objects: [{name: Eyes, tag: MainCamera, components: [Camera: {}]}]");
            engine.get<countBookPages>("@WorldUi/Counters").bookPages = countBookPages::kAllPages;
            Transform& eyes = engine.object("@Eyes").transform();
            eyes.setPosition({117, -1.9f, 61.3f});
            // The eyes look along -z and slightly down, at a point about 1.3 units away.
            eyes.lookAt({117, -2.2f, 60.05f});
            // The objects were moved by hand, so the physics is given their new places before the
            // tap.
            engine.engine().physics().syncTransforms();
            engine.tap(engine.screenMiddle());
        } else {
            putAt("@Player", {4, 0.42f, 25.5f});  // on the ledge beyond the roof
        }
    }
    // Takes the player's own way out, through the options and the question that follows. The step
    // between the taps gives that question a frame to appear.
    void quit() {
        tapControl("@Dialogs/OptionButton");
        tapControl("@Dialogs/OptionMenu/BackToMenu");
        engine.step();
        tapControl("@Dialogs/AreYouSure/Yes");
    }
    void tapControl(const std::string& path) { testing::tapControl(engine, path); }
    void putAt(const std::string& path, Vec3 at) {
        engine.object(path).transform().setPosition(at);
        engine.engine().physics().syncTransforms();
    }

    TestEngine engine;
};

// Plays the evening's games one after another in the same engine, so whatever a game leaves behind
// is there when the next one starts. The sensitivity holder is remembered by address in the first
// game, which makes the later checks ask for the same object and not just for an equal one.
TEST_P(AgainAndAgain, ThreeGamesFromTheMenuEachStartAndEndInTheMenu) {
    const Evening& evening = GetParam();
    GameObject* firstSensitivityHolder = nullptr;
    int played = 0;
    for (const Game& game : evening.games) {
        SCOPED_TRACE("game " + std::to_string(++played));
        start(game.level, evening.difficulty);
        // A failed start stops the test here, since every later lookup needs the level's own
        // objects.
        ASSERT_EQ(sceneName(), game.level == Level::House ? "Scen" : "Vind");
        ASSERT_EQ(failedLoads(), 0);
        engine.step(2);
        if (game.level == Level::House) {
            EXPECT_EQ(engine.get<PlayerHealth>("@Player").differentHealtNumbers, evening.strike);
            // One holder in each house game shows that coming back through the menu does not pile
            // up copies.
            EXPECT_EQ(rootsNamed("DifficultyHolder").size(), 1u);
        }
        const std::vector<GameObject*> holders = rootsNamed("SensitivityHolder");
        ASSERT_EQ(holders.size(), 1u);
        if (!firstSensitivityHolder) firstSensitivityHolder = holders[0];
        EXPECT_EQ(holders[0], firstSensitivityHolder) << "the holder of the first game survives";
        const auto& look = engine.get<CameraFollowExample>("@Player/Head/Main Camera");
        EXPECT_EQ(look.senseHolder.get(), firstSensitivityHolder);
        // The counter was raised in the trace line above, so it is 1 during the first game. That
        // game stores 222 and the later ones must start with it.
        if (played == 1) {
            // As the options slider sets it and closing the options keeps it.
            auto& sensitivity = holders[0]->get<saveSensitivityData>();
            sensitivity.sliderValue = kChosenSensitivity;
            sensitivity.SaveData();
        } else {
            EXPECT_EQ(look.YawSpeed, kChosenSensitivity) << "the first game's choice looks on";
        }

        engine.stepSeconds(1);
        switch (game.ending) {
            case Ending::Death:
                die(game.level);
                break;
            case Ending::Win:
                win(game.level);
                break;
            case Ending::Quit:
                quit();
                break;
        }
        // Forty seconds, or 2400 steps, is the upper limit for an ending to play out; the loop
        // stops as soon as the menu is active.
        stepUntilMenu(40);
        ASSERT_EQ(sceneName(), "Menu");
    }
    EXPECT_FALSE(engine.log().contains("ambiguous"));
}

// The strike must match the difficulty beside it: 10 for Easy, 25 for Medium and 40 for Hard. In
// the attic-only evening neither value is used for a check, because the attic has no difficulty
// button and the strike is compared only in the house.
INSTANTIATE_TEST_SUITE_P(Evenings, AgainAndAgain,
                         ::testing::Values(Evening{"EasyInTheHouse",
                                                   "Easy",
                                                   10,
                                                   {{Level::House, Ending::Death},
                                                    {Level::House, Ending::Win},
                                                    {Level::House, Ending::Quit}}},
                                           Evening{"MediumThroughBothLevels",
                                                   "Medium",
                                                   25,
                                                   {{Level::House, Ending::Win},
                                                    {Level::Attic, Ending::Death},
                                                    {Level::House, Ending::Quit}}},
                                           Evening{"HardThroughBothLevels",
                                                   "Hard",
                                                   40,
                                                   {{Level::House, Ending::Quit},
                                                    {Level::Attic, Ending::Win},
                                                    {Level::House, Ending::Death}}},
                                           Evening{"InTheAttic",
                                                   "Easy",
                                                   10,
                                                   {{Level::Attic, Ending::Death},
                                                    {Level::Attic, Ending::Win},
                                                    {Level::Attic, Ending::Quit}}}),
                         [](const ::testing::TestParamInfo<Evening>& info) {
                             // GoogleTest builds the test's name from this, so the names must be
                             // unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

namespace fs = std::filesystem;

// A scene that refuses to load: the player is told and taps his way back to the menu.
TEST(RefusedLoad, ThePlayerIsToldWhyAndTheButtonLeadsBackToTheMenu) {
    const fs::path dir = fs::temp_directory_path() / "velmora-refused-load";
    fs::create_directories(dir);
    const fs::path bad = dir / "Broken.yaml";
    // The unknown class stands on the third line of the file, which is where the "Broken.yaml:3:"
    // expected below comes from. The temporary stream closes at the end of the statement, so the
    // text is on disk before the load reads it.
    std::ofstream(bad) << "objects:\n  - name: A\n    components: [NoSuchClass: {}]\n";
    TestEngine engine;
    testing::pastTheFirstStart(engine);
    engine.loadScene("Menu");
    engine.engine().scenes().load(bad.string());
    // The outcome of the load is checked only after a step.
    engine.step();
    auto& files = static_cast<FileSceneManager&>(engine.engine().scenes());
    EXPECT_EQ(files.failedLoads(), 1);
    ASSERT_NE(files.errorPanel(), nullptr);
    EXPECT_TRUE(engine.object("@LoadError").activeInHierarchy());
    EXPECT_NE(engine.get<Text>("@LoadError/Cover/Reason").text.find("Broken.yaml:3:"),
              std::string::npos);

    testing::tapControl(engine, "@LoadError/Cover/BackToMenu");
    engine.step();
    EXPECT_EQ(engine.engine().scenes().activeName(), "Menu");
    // Going back has to remove the panel from the manager as well as from the scene, so both are
    // asked.
    EXPECT_EQ(files.errorPanel(), nullptr);
    EXPECT_EQ(engine.scene().find("LoadError"), nullptr);
}

// A button that asks for a level whose file is bad, as a menu's level button would.
TEST(RefusedLoad, AHeadlessRunInWhichALoadFailedExitsWithTwo) {
    const fs::path dir = fs::temp_directory_path() / "velmora-refused-run";
    fs::create_directories(dir);
    const fs::path bad = dir / "bad.yaml";
    // The whole scene is on one line, so the layer that gets it refused is reported at
    // "bad.yaml:1:".
    std::ofstream(bad) << "objects: [{name: A, layer: 99}]\n";
    // The button covers 1280 by 720, so the tap at 640, 360 lands in its middle. The path of the
    // bad file is spliced into levelName, which makes the tap ask for that level.
    std::ofstream(dir / "menu.yaml") << R"(objects:
  - name: Sounds
    components: [AudioSource: {}, soundEffectsMenu: {}]
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Go
        components:
          - UiRect: {sizeDelta: [1280, 720]}
          - Image: {}
          - Button: {}
          - ClickLevelButton: {btn1: "@Canvas/Go", levelName: ")"
                                     << bad.string() << R"(", levelsMenu: "@Canvas/Go",
                               ljudHolder: "@Sounds", loadingText: "@Canvas/Go"}
)";
    // The tap comes at 0.2 seconds, which leaves most of the one-second run for the load to fail.
    std::ofstream(dir / "tap.txt") << "0.2 tap 640 360\n";
    const auto run =
        testing::runGame("--headless --seconds 1 --scene " + (dir / "menu.yaml").string() +
                         " --input " + (dir / "tap.txt").string());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("bad.yaml:1:"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velmora::game
