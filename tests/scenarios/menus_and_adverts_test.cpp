/*
 * Drives the menu and the game's dialogs as a player would, through touches and keys, and checks
 * which panels are active, what is stored in the preferences, and whether time and sound run. The
 * fixtures hold one engine per test: the menu tests load their scene themselves, while the dialog
 * tests start inside the loaded game. Two further tests follow the way back to the menu through an
 * advert, one after a death and one after a confirmed exit. The last group starts the game as a
 * separate process and judges it by its exit status and printed output, which is how a stored
 * answer can be checked across a restart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "game/player/PlayerHealth.h"
#include "game/player/saveSensitivityData.h"
#include "game/setup/BetweenScenesValues.h"
#include "platform/ads/local_ad_network.h"
#include "tests/game/menus/menu_touch.h"
#include "tests/support/game_run.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using game::BetweenScenesValues;
using testing::GameRun;
using testing::runGame;
using testing::TestEngine;
namespace fs = std::filesystem;

// Screen points (pixels from the bottom left) of the real menu's buttons at 1280 x 720.
constexpr Vec2 kAccept{470, 220};
constexpr Vec2 kPrivacy{170, 225};

class MenuFlow : public ::testing::Test {
  protected:
    // The flags are static, so a test run earlier in the same process may have left one set. They
    // are cleared before any scene is loaded here.
    MenuFlow() {
        BetweenScenesValues::difficultyEasy = BetweenScenesValues::difficultyMedium =
            BetweenScenesValues::difficultyHard = false;
    }
    bool active(const char* path) { return engine.object(path).activeInHierarchy(); }
    void touchSign(const char* path) { testing::touchSign(engine, path); }
    void tapControl(const char* path) { testing::tapControl(engine, path); }
    void waitForTheCamera() { testing::waitForTheMenuCamera(engine); }

    TestEngine engine;
};

TEST_F(MenuFlow, AFirstStartAsksForConsentThenTheRoomsPlaySignLeadsThroughLevelAndDifficulty) {
    engine.loadScene("Menu");
    engine.step();
    EXPECT_TRUE(active("@Canvas/GDPRmenu"));
    EXPECT_FALSE(active("@Canvas/MenuButtons"));
    // The sign is touched while the consent screen is up; the camera animation not playing is the
    // proof that the touch went nowhere.
    touchSign("@MenuRoom/PlaySign");
    EXPECT_FALSE(engine.get<Animation>("@CameraRig").isPlaying("MenuCamera"))
        << "no sign of the room works behind the consent screen";

    // This tap goes to a fixed screen point, so it fails if the button is moved in the scene,
    // unlike the taps that find their control by path.
    engine.tap(kAccept);
    EXPECT_FALSE(active("@Canvas/GDPRmenu"));
    EXPECT_EQ(engine.engine().prefs().getInt("GDPRoption"), 1);
    // The calibration panel is looked for one frame after the consent is given, not in the same
    // frame.
    engine.step();
    ASSERT_TRUE(active("@Canvas/Calibration")) << "then the brightness, once";
    // The same touch as before, now against the second screen that has to block the room.
    touchSign("@MenuRoom/PlaySign");
    EXPECT_FALSE(engine.get<Animation>("@CameraRig").isPlaying("MenuCamera"));
    tapControl("@Canvas/Calibration/Done");
    EXPECT_FALSE(active("@Canvas/Calibration"));
    EXPECT_EQ(engine.engine().prefs().getInt("brightnessCalibrated"), 1);
    ASSERT_TRUE(active("@Canvas/MenuButtons"));
    touchSign("@MenuRoom/PlaySign");
    EXPECT_FALSE(active("@Canvas/MenuButtons")) << "the main buttons leave with the camera";
    // The levels are checked after the flight has ended, whereas the main buttons had to be gone
    // as soon as the sign was touched.
    waitForTheCamera();
    ASSERT_TRUE(active("@Canvas/LevelsMenu")) << "the Play board offers the levels";
    tapControl("@Canvas/LevelsMenu/House");
    ASSERT_TRUE(active("@Canvas/DifficultyMenu"));
    EXPECT_FALSE(active("@Canvas/LevelsMenu"));
    tapControl("@Canvas/DifficultyMenu/Medium");
    EXPECT_TRUE(BetweenScenesValues::difficultyMedium);
    // Exactly one flag may be set, since the game scene takes its difficulty from these statics.
    EXPECT_FALSE(BetweenScenesValues::difficultyEasy || BetweenScenesValues::difficultyHard);
    EXPECT_EQ(engine.engine().scenes().activeName(), "Scen");
}

// Each board the camera flies to carries what its sign promised, and its Back sign takes
// the board's controls away and brings the room's buttons back.
TEST_F(MenuFlow, EveryBoardHoldsItsControlsAndItsBackSignReturnsToTheRoom) {
    // The two deeper fields go together: both are set or both are null. A null pair means a board
    // with a single layer of controls.
    struct Case {
        const char* sign;
        const char* board;
        const char* goDeeper;  // a control that swaps the board's first controls for others
        const char* deeper;
        const char* back;
    };
    // Both cases run on the same engine, so the menu is loaded again at each turn to put the
    // camera and the panels back to their beginning.
    for (const Case c :
         {Case{"@MenuRoom/PlaySign", "@Canvas/LevelsMenu", "@Canvas/LevelsMenu/House",
               "@Canvas/DifficultyMenu", "@MenuRoom/Back1Sign"},
          Case{"@MenuRoom/HelpSign", "@Canvas/HelpMenu", nullptr, nullptr,
               "@MenuRoom/Back2Sign"}}) {
        SCOPED_TRACE(c.sign);
        // This has to precede the load, so that the menu opens on its buttons and not on the
        // consent screen.
        testing::pastTheFirstStart(engine);
        engine.loadScene("Menu");
        engine.step();
        touchSign(c.sign);
        waitForTheCamera();
        ASSERT_TRUE(active(c.board));
        if (c.goDeeper) {
            tapControl(c.goDeeper);
            ASSERT_TRUE(active(c.deeper));
        }
        touchSign(c.back);
        // Checked at once and again after the flight, so a board that goes away late or comes back
        // on arrival is caught either way.
        EXPECT_FALSE(active(c.board));
        // On the Play board the difficulty choice is what is open when Back is touched, so the
        // deeper controls have to go as well.
        if (c.deeper) {
            EXPECT_FALSE(active(c.deeper));
        }
        waitForTheCamera();
        EXPECT_TRUE(active("@Canvas/MenuButtons"));
        EXPECT_FALSE(active(c.board));
    }
}

TEST_F(MenuFlow, ThePrivacyButtonBringsTheConsentScreenBack) {
    testing::pastTheFirstStart(engine);
    engine.loadScene("Menu");
    engine.step();
    ASSERT_TRUE(active("@Canvas/MenuButtons"));
    engine.tap(kPrivacy);
    EXPECT_TRUE(active("@Canvas/GDPRmenu"));
    EXPECT_FALSE(active("@Canvas/MenuButtons"));
}

TEST_F(MenuFlow, MainMenuIsTheSameMenu) {
    testing::pastTheFirstStart(engine);
    engine.loadScene("MainMenu");
    engine.step();
    EXPECT_TRUE(active("@Canvas/MenuButtons"));
    EXPECT_TRUE(engine.scene().find("MenuRoom/PlaySign"));
}

// The game's dialogs in the real game scene, driven by taps on their buttons.
class GameDialogs : public ::testing::Test {
  protected:
    // Fixed screen points again, tied to the layout of the dialogs: a button moved in the scene
    // needs its point changed here.
    static constexpr Vec2 kOptions{1180, 670};
    static constexpr Vec2 kBackToGame{640, 300};
    static constexpr Vec2 kMainMenu{640, 210};
    static constexpr Vec2 kNo{780, 280};
    static constexpr Vec2 kYes{500, 280};
    static constexpr Vec2 kKeepPlaying{640, 390};

    // The scene is loaded and run for one frame, so each test begins in a game that has started
    // with no dialog open.
    GameDialogs() {
        engine.loadScene("Scen");
        engine.step();
    }
    bool active(const char* path) { return engine.object(path).activeInHierarchy(); }
    float timeScale() { return engine.engine().time().timeScale(); }

    TestEngine engine;
};

TEST_F(GameDialogs, TheOptionsFreezeTheGameAndClosingThemKeepsTheSensitivity) {
    engine.tap(kOptions);
    ASSERT_TRUE(active("@Dialogs/OptionMenu"));
    EXPECT_FALSE(active("@Interface/Joystick"));
    EXPECT_EQ(timeScale(), 0);
    // The value is set on the holder directly instead of dragging the slider. Closing the options
    // is what must write it to the preferences, where 222 is read back below.
    engine.get<game::saveSensitivityData>("@SensitivityHolder").sliderValue = 222;
    engine.tap(kBackToGame);
    EXPECT_FALSE(active("@Dialogs/OptionMenu"));
    EXPECT_TRUE(active("@Dialogs/OptionButton"));
    EXPECT_TRUE(active("@Interface/Joystick"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(engine.engine().prefs().getInt("SensSlideData"), 222);
}

TEST_F(GameDialogs, TheWayBackToTheMenuAsksFirstAndNoReturnsToTheOptions) {
    engine.tap(kOptions);
    engine.tap(kMainMenu);
    EXPECT_TRUE(active("@Dialogs/AreYouSure"));
    EXPECT_FALSE(active("@Dialogs/OptionMenu"));
    // A frame passes between the question appearing and its answer being tapped.
    engine.step();
    engine.tap(kNo);
    EXPECT_TRUE(active("@Dialogs/OptionMenu"));
    EXPECT_FALSE(active("@Dialogs/AreYouSure"));
}

TEST_F(GameDialogs, TheBackKeyFreezesAndSilencesAndKeepPlayingUndoesBoth) {
    // The key is held for exactly one frame. Released before the step, the press might go unseen;
    // held longer, it would still be down while the dialog is being used.
    engine.engine().input().keyDown(keycode::kEscape);
    engine.step();
    engine.engine().input().keyUp(keycode::kEscape);
    ASSERT_TRUE(active("@Dialogs/QuitGameMenu"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(engine.engine().audio().paused());
    engine.step();
    engine.tap(kKeepPlaying);
    EXPECT_FALSE(active("@Dialogs/QuitGameMenu"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(engine.engine().audio().paused());
    EXPECT_TRUE(active("@Interface/Joystick"));
}

// The counters, the hint, the map and options buttons, the health bar and the stick are
// neither drawn nor touched while anything covers the game.
TEST_F(GameDialogs, TheGamesOwnInterfaceHidesUnderEveryCover) {
    const std::vector<const char*> hud = {"@WorldUi/Counters", "@WorldUi/MapButton", "@HintUi",
                                          "@Interface/HealthBar", "@Dialogs/OptionButton"};
    // Returns whether the whole interface is visible, and fails the test if it is split. With four
    // parts shown and one hidden, all and none both end up false, which the expectation rejects.
    auto hudShown = [&] {
        bool all = true, none = true;
        for (const char* part : hud) {
            const bool shown = engine.get<UiGroup>(part).visible;
            all = all && shown;
            none = none && !shown;
        }
        EXPECT_TRUE(all || none) << "the interface hides as one";
        return all;
    };
    // The middle of the button is worked out while nothing covers the game, and that same point is
    // then probed under each cover.
    const ScreenRect mapButton = rectFrameOf(engine.object("@WorldUi/MapButton"))->screenRect();
    const Vec2 onMapButton = (mapButton.min + mapButton.max) * 0.5f;
    ASSERT_TRUE(hudShown());
    for (const char* cover : {"@Dialogs/OptionMenu", "@Dialogs/QuitGameMenu", "@WorldUi/Map",
                              "@Interface/EndTextSkylt"}) {
        SCOPED_TRACE(cover);
        engine.object(cover).setActive(true);
        engine.step();
        EXPECT_FALSE(hudShown());
        // Being invisible is not enough: a ray at the button's own middle must not find the button
        // either.
        EXPECT_NE(engine.engine().ui().raycast(onMapButton), &engine.object("@WorldUi/MapButton"));
        engine.object(cover).setActive(false);
        engine.step();
        EXPECT_TRUE(hudShown());
    }
    auto& gameOver = engine.get<Text>("@Interface/GameOverText");
    // Two values on either side of one half: 0.3 must leave the interface up and 1 must hide it.
    gameOver.setAlpha(0.3f);
    engine.step();
    EXPECT_TRUE(hudShown()) << "GAME OVER only covers once it has faded half in";
    gameOver.setAlpha(1);
    engine.step();
    EXPECT_FALSE(hudShown());
}

// Counts the scenes that finish loading; it outlives them all.
class LoadCounter : public Component {
  public:
    int menuLoads = 0;
    // Without this the counter would be destroyed along with the scene it was created in when the
    // next one loads.
    void awake() override { gameObject().dontDestroyOnLoad(); }
    // The comparison adds 1 for the menu and 0 for other scenes.
    void onSceneLoaded(Scene& scene) override { menuLoads += scene.name() == "Menu"; }
};

TEST(GameOver, DeathGoesThroughOneAdvertBackToARunningMenu) {
    TestEngine engine;
    engine.registry().add<LoadCounter>("LoadCounter");
    // Created before the first load, so it is in place for each scene change of the run.
    LoadCounter& counter = engine.scene().createObject("Counter").add<LoadCounter>();
    engine.loadScene("Scen");
    engine.step();
    // The cast is unchecked: it holds as long as the test engine is set up with the local network,
    // and would be undefined with another.
    auto& network = static_cast<LocalAdNetwork&>(engine.engine().ads());
    engine.scene().find("Player")->get<game::PlayerHealth>().health = 0;
    bool advertShown = false;
    // The loop ends when the menu is reached, with 1800 frames as the limit so that a game that
    // gets stuck fails instead of hanging.
    for (int frame = 0; frame < 60 * 30 && engine.engine().scenes().activeName() != "Menu";
         ++frame) {
        engine.step();
        if (network.showing()) {
            advertShown = true;
            EXPECT_EQ(engine.engine().time().timeScale(), 0);
        }
    }
    EXPECT_TRUE(advertShown);
    ASSERT_EQ(engine.engine().scenes().activeName(), "Menu");
    // Three more frames give a second, unwanted load the chance to show up in the counter.
    engine.step(3);
    EXPECT_EQ(counter.menuLoads, 1);
    // The advert stopped the clock, so the menu has to find it running again, and the sound too.
    EXPECT_EQ(engine.engine().time().timeScale(), 1);
    EXPECT_FALSE(engine.engine().audio().paused());
}

TEST_F(GameDialogs, TheConfirmedWayBackToTheMenuGoesThroughTheAdvert) {
    auto& network = static_cast<LocalAdNetwork&>(engine.engine().ads());
    engine.tap(kOptions);
    engine.tap(kMainMenu);
    engine.step();
    engine.tap(kYes);
    EXPECT_TRUE(active("@Covers/BlackScreen"));
    EXPECT_EQ(timeScale(), 1) << "the two seconds of black run on game time";
    bool advertShown = false;
    for (int frame = 0; frame < 60 * 15 && engine.engine().scenes().activeName() != "Menu";
         ++frame) {
        engine.step();
        // Remembers that the advert was seen in any frame, because it is gone again by the time
        // the menu is active.
        advertShown = advertShown || network.showing();
    }
    EXPECT_TRUE(advertShown);
    EXPECT_EQ(engine.engine().scenes().activeName(), "Menu");
}

TEST(MenuRuns, TheConsentAnswerSurvivesARestart) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // preferences.
    const fs::path dir =
        fs::temp_directory_path() / ("velmora-consent-" + std::to_string(::getpid()));
    // Leftovers from an earlier run with the same id would count as an answer already given.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The tap falls half a second into a run of one second, on the same point as kAccept. The
    // temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(dir / "accept.txt") << "0.5 tap 470 220\n";
    const std::string common =
        "--headless --scene Menu --seconds 1 --prefs " + dir.string() +
        " --print @Canvas/GDPRmenu:active --print @Canvas/MenuButtons:active";

    const GameRun first = runGame(common + " --input " + (dir / "accept.txt").string());
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("@Canvas/GDPRmenu:active = false"), std::string::npos)
        << first.output;

    // No input this time: the consent screen can be gone only because of what the first run left
    // in the shared directory.
    const GameRun second = runGame(common);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("@Canvas/GDPRmenu:active = false"), std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("@Canvas/MenuButtons:active = true"), std::string::npos)
        << second.output;
    fs::remove_all(dir);
}

TEST(MenuRuns, TheDifficultyOfTheCommandLineIsWrittenAsTheMenuWouldWriteIt) {
    const GameRun r = runGame(
        "--headless --scene Scen --frames 3 --difficulty hard --print @Mom:AIfollow.followSpeed");
    EXPECT_EQ(r.status, 0) << r.output;
    // The search matches a beginning, so a value printed with more digits after 3.2 passes too.
    EXPECT_NE(r.output.find("@Mom:AIfollow.followSpeed = 3.2"), std::string::npos) << r.output;
}

TEST(MenuRuns, TheMenuRunsCleanlyForFiveSecondsAndNeverLogsTheKey) {
    const GameRun r = runGame("--headless --scene Menu --seconds 5 --log");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("[warning]"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    std::ifstream settings(fs::path(VELMORA_TEST_DIR) / ".." / "assets" / "settings.yaml");
    std::string line, key;
    while (std::getline(settings, line)) {
        // The searched text is nine characters long, so at + 9 is the first character after the
        // opening quote. Eight characters are taken, and a later matching line would replace an
        // earlier one.
        if (auto at = line.find("appKey: \""); at != std::string::npos)
            key = line.substr(at + 9, 8);
    }
    // A settings file that cannot be opened, or one without the entry, leaves the key empty and
    // stops the test here, before a search that would prove nothing.
    ASSERT_EQ(key.size(), 8u);
    // The output is not added to this message as it is above, because on a failure it would carry
    // the key into the test report.
    EXPECT_EQ(r.output.find(key), std::string::npos);
}

}  // namespace
}  // namespace velmora
