/*
 * Drives the 3D menu by touch and checks which items may be pressed at each stage. A press on Play
 * or Help starts a camera clip and disables all items, and about a second later the matching back
 * item is enabled; pressing that one plays the return clip and, after another second, brings the
 * main items back. The highscore board follows the same lock but has no camera move and no wait.
 * The enabled flags of the scripts are the shared state that decides what a touch may do, so most
 * checks compare them as one short word.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "game/menus/PressBack1.h"
#include "game/menus/PressBack2.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressHighscoreOk.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "tests/game/menus/menu_touch.h"
#include "tests/game/menus/recording_app.h"

namespace velmora {
namespace {

using namespace game;
using testing::TestEngine;
using testing::touch;

// The camera looks along +Z at a wall of items; the rig that the camera clips move is
// kept apart from it, so that every touch here lands where the test aims.
const char* kMenu = R"(
objects:
  - name: Camera
    tag: MainCamera
    components: [Camera: {}]
  - name: Rig
    components:
      - Animation: {clips: [MenuCamera, MenuCameraBack, MenuCameraHelp, MenuCameraHelpBack], playAutomatically: false}
      - AudioSource: {clip: menu_click, playOnAwake: false}
      - SoundHolder: {KnappExit: menu_exit}
  - name: Quit
    components: [Button: {}, PressQuit: {btn1: "@Quit"}]
  - name: Play
    tag: play
    position: [0, 1, 8]
    components:
      - BoxCollider: {}
      - PressPlay: {cameraAnimation: "@Rig", quitButton: "@Quit", helpButton: "@Help", backButton1: "@Back1", highscoreKnapp: "@Highscore"}
  - name: Help
    tag: help
    position: [0, 0, 8]
    components:
      - BoxCollider: {}
      - PressHelp: {cameraAnimation: "@Rig", quitButton: "@Quit", playButton: "@Play", backButton2: "@Back2", highscoreKnapp: "@Highscore"}
  - name: Highscore
    tag: highscore
    position: [0, -1, 8]
    components:
      - BoxCollider: {}
      - PressHighscore: {quitButton: "@Quit", playButton: "@Play", helpButton: "@Help", highscoreTavla: "@Board", soundHolder: "@Rig"}
  - name: Back1
    tag: back1
    position: [2, 0, 8]
    components:
      - BoxCollider: {}
      - PressBack1: {enabled: false, cameraAnimation: "@Rig", quitButton: "@Quit", helpButton: "@Help", playButton: "@Play", highscoreKnapp: "@Highscore"}
  - name: Back2
    tag: back2
    position: [-2, 0, 8]
    components:
      - BoxCollider: {}
      - PressBack2: {enabled: false, cameraAnimation: "@Rig", quitButton: "@Quit", helpButton: "@Help", playButton: "@Play", highscoreKnapp: "@Highscore"}
  - name: Blocker
    position: [-2.6667, 0, 6]
    components: [BoxCollider: {}]
  - name: Hidden
    tag: play
    position: [-4, 0, 9]
    components: [BoxCollider: {}]
  - name: Board
    active: false
    position: [3, -2, 8]
    components: [BoxCollider: {}]
    children:
      - name: Ok
        tag: ok
        position: [0, 0, -0.6]
        components:
          - BoxCollider: {}
          - PressHighscoreOk: {quitButton: "@Quit", playButton: "@Play", helpButton: "@Help", highscoreTavla: "@Board", highscoreKnapp: "@Highscore", soundHolder: "@Rig"}
)";

// World points the tests aim at, in step with the positions in kMenu. Ok is a child of Board, so
// its point is the sum of both: (3, -2, 8) plus (0, 0, -0.6) gives z = 7.4. The line from the
// camera at the origin to kBlocked passes x = -4 * 6 / 9 = -2.6667 at depth 6, which is just where
// Blocker stands. No item is near kNothing.
const Vec3 kPlay{0, 1, 8}, kHelp{0, 0, 8}, kHighscore{0, -1, 8}, kBack1{2, 0, 8}, kBack2{-2, 0, 8},
    kOk{3, -2, 7.4f}, kBlocked{-4, 0, 9}, kNothing{6, 4, 8};

class MenuItems : public ::testing::Test {
  protected:
    MenuItems() {
        engine.load(kMenu);
        engine.step();
    }

    // Which of Play, Help, Highscore, Quit, Back1, Back2 are enabled, as a word.
    std::string enabledItems() {
        // The order is fixed and a dash marks a disabled item: "PHSQ--" is the main view, "----1-"
        // the view after Play, "-----2" the help view, and "------" a menu locked during a move.
        std::string s;
        s += engine.get<PressPlay>("@Play").enabled() ? "P" : "-";
        s += engine.get<PressHelp>("@Help").enabled() ? "H" : "-";
        s += engine.get<PressHighscore>("@Highscore").enabled() ? "S" : "-";
        s += engine.get<PressQuit>("@Quit").enabled() ? "Q" : "-";
        s += engine.get<PressBack1>("@Back1").enabled() ? "1" : "-";
        s += engine.get<PressBack2>("@Back2").enabled() ? "2" : "-";
        return s;
    }
    Animation& rig() { return engine.get<Animation>("@Rig"); }

    TestEngine engine;
};

TEST_F(MenuItems, PlayFliesTheCameraAwayAndLocksEveryItemForOneSecond) {
    touch(engine, kPlay);
    EXPECT_EQ(enabledItems(), "------");
    EXPECT_TRUE(rig().isPlaying("MenuCamera"));
    EXPECT_TRUE(engine.get<AudioSource>("@Rig").isPlaying()) << "the press sound";
    EXPECT_TRUE(engine.log().contains("Play!"));

    // This touch falls within the second of the camera move, when Back1 is still disabled. If it
    // acted, the return clip would start over the outward one.
    touch(engine, kBack1);
    EXPECT_FALSE(rig().isPlaying("MenuCameraBack")) << "back1 is locked during the move";
    EXPECT_EQ(enabledItems(), "------");
    // The unlocking runs on engine time, so the test has to step through the whole second; a few
    // frames would still find everything locked.
    engine.stepSeconds(1);
    EXPECT_EQ(enabledItems(), "----1-");

    touch(engine, kBack1);
    EXPECT_TRUE(rig().isPlaying("MenuCameraBack"));
    EXPECT_FALSE(rig().isPlaying("MenuCamera"));
    EXPECT_EQ(enabledItems(), "------");
    engine.stepSeconds(1);
    EXPECT_EQ(enabledItems(), "PHSQ--");
}

// The same round trip as Play, but with its own pair of clips and Back2 in place of Back1, so a
// mix-up of the two back items would show in the word.
TEST_F(MenuItems, HelpGoesToTheHelpViewAndBack2Returns) {
    touch(engine, kHelp);
    EXPECT_TRUE(rig().isPlaying("MenuCameraHelp"));
    EXPECT_TRUE(engine.log().contains("Help!"));
    EXPECT_EQ(enabledItems(), "------");
    engine.stepSeconds(1);
    EXPECT_EQ(enabledItems(), "-----2");
    touch(engine, kBack2);
    EXPECT_TRUE(rig().isPlaying("MenuCameraHelpBack"));
    engine.stepSeconds(1);
    EXPECT_EQ(enabledItems(), "PHSQ--");
}

TEST_F(MenuItems, TheHighscoreBoardMovesNoCameraAndOkBringsTheItemsBackAtOnce) {
    touch(engine, kHighscore);
    EXPECT_TRUE(engine.object("@Board").activeSelf());
    EXPECT_FALSE(rig().isPlaying());
    EXPECT_EQ(enabledItems(), "------");

    touch(engine, kOk);
    EXPECT_FALSE(engine.object("@Board").activeSelf());
    // No time is stepped after the touch on Ok: with no camera to wait for, the items must be back
    // within the frames of the touch itself.
    EXPECT_EQ(enabledItems(), "PHSQ--");
    // Back1 and Back2 are disabled again once used, but Ok stays enabled. Nothing in the menu
    // would enable it again, and a disabled Ok would leave the board open for good the next time.
    EXPECT_TRUE(engine.get<PressHighscoreOk>("@Board/Ok").enabled());
}

TEST_F(MenuItems, OnlyATouchThatBeginsOnTheNearestItemOfTheTagActs) {
    Input& input = engine.engine().input();
    // The finger comes down beside all items, slides onto Play and lifts there. Only the start of
    // a touch counts, so neither the move nor the lift may press anything.
    input.pointerDown(0, testing::screenPointOf(engine, kNothing));
    engine.step();
    input.pointerMove(0, testing::screenPointOf(engine, kPlay));
    engine.step();
    input.pointerUp(0, testing::screenPointOf(engine, kPlay));
    engine.step();
    touch(engine, kBlocked);  // a "play" item hidden behind an untagged one
    EXPECT_EQ(enabledItems(), "PHSQ--");
    EXPECT_FALSE(rig().isPlaying());
}

TEST_F(MenuItems, TwoTouchesBeginningInOneFrameOnOneItemBothAct) {
    // The first touch already disables the item, yet the second one of the same frame must still
    // be handled. The enabled flags look alike after one press or two, so the log lines are
    // counted instead.
    touch(engine, {kPlay, kPlay});
    int lines = 0;
    for (const Log::Line& l : engine.log().lines()) lines += l.text == "Play!";
    EXPECT_EQ(lines, 2);
}

TEST_F(MenuItems, TheQuitButtonQuitsEvenWhileItsComponentIsDisabled) {
    testing::RecordingApp& app = testing::recordApp(engine.engine());
    touch(engine, kPlay);
    // The rest of the test means nothing unless Play really disabled the quit script, so a failure
    // here ends it. The click event still reaches the handler, as enabling governs updates and not
    // event listeners.
    ASSERT_FALSE(engine.get<PressQuit>("@Quit").enabled());
    engine.get<Button>("@Quit").onClick().invoke();
    EXPECT_TRUE(app.quitAsked);
}

}  // namespace
}  // namespace velmora
