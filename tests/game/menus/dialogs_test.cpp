/*
 * Runs the handlers of the menu dialogs against one scene of plain objects and checks which
 * controls they show or hide and what they do to the time scale, the audio pause and the stored
 * sensitivity. A table gives one row per action; the main test runs each row from two opposite
 * starting states and compares the result with a string of ones and zeros. Separate tests cover
 * what a single call cannot show: a held back key, a repeated quit and the delay before the main
 * menu loads.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "game/ads/PlayAds.h"
#include "game/ads/startGameOverAds.h"
#include "game/menus/AreYouSureYes.h"
#include "game/menus/BackToMenu.h"
#include "game/menus/closeOptionMenuIG.h"
#include "game/player/saveSensitivityData.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using namespace game;
using testing::TestEngine;

// The controls the dialogs switch, by letter: O options menu, B options button,
// J joystick, R its ring, F fire, L reload, Q quit dialog, A are-you-sure panel,
// K the advert flow's black screen, G the quit flow's black screen, D the fade.
const char* kControls = "OBJRFLQAKGD";
// In the same order as the letters in kControls. The two are compared position by position, so a
// new control must be added at the same place in both.
const char* kObjects[] = {"@O", "@B", "@J", "@R", "@F", "@L", "@Q", "@A", "@K", "@G", "@D"};

// The handlers sit together on one object, but most listen to a button object of their own through
// btn1, so a click sets off the intended one. ClickOptionButtun uses the button on the shared
// object itself.
const char* kDialogs = R"(
objects:
  - {name: O}
  - {name: B}
  - {name: J}
  - {name: R}
  - {name: F}
  - {name: L}
  - {name: Q}
  - {name: A}
  - {name: K}
  - {name: G}
  - {name: D}
  - name: Holder
    components: [saveSensitivityData: {}]
  - name: AudioStop
    components: [StopAllSound: {}]
  - name: Controller
    components:
      - PlayAds: {blackScreen: "@K"}
      - startGameOverAds: {blackScreen: "@G", savedValue: "@Holder"}
  - name: Dialogs
    components:
      - Button: {}
      - ClickOptionButtun: {optionMenu: "@O", optionButton: "@B", joystick: "@J", btn1: "@Dialogs"}
      - CloseOptionMenu: {optionMenu: "@O", fireButton: "@F", reloadButton: "@L", joystick: "@J", joystickring: "@R", btn1: "@Close"}
      - closeOptionMenuIG: {optionMenu: "@O", optionButton: "@B", joystick: "@J", savedValue: "@Holder"}
      - closeOptionMenuButton: {optionMenu: "@O", joystick: "@J", joystickRing: "@R", btn1: "@CloseButton"}
      - ClickNoButton: {optionsMenu: "@O", joystick: "@J", joystickRing: "@R", btn1: "@No"}
      - PressBackButton: {quitGameMenu: "@Q", audioStop: "@AudioStop", optionsMenu: "@O", optionsButton: "@B", joystick: "@J", joystickRing: "@R"}
      - ClickCancelButton: {quitGameMenu: "@Q", audioStop: "@AudioStop", optionsButton: "@B", joystick: "@J", joystickRing: "@R", reloadButton: "@L", fireButton: "@F", btn1: "@Cancel"}
      - ClickOkQuitButton: {gameController: "@Controller", optionMenu: "@O", btn1: "@OkQuit"}
      - BackToMenu: {savedValue: "@Holder", AreYouSureText: "@A", OptionMenu: "@O"}
      - AreYouSureNo: {AreYouSureText: "@A", OptionMenu: "@O", btn1: "@SureNo"}
      - AreYouSureYes: {gameController: "@Controller", AreYouSureMenu: "@A"}
  - {name: Close, components: [Button: {}]}
  - {name: CloseButton, components: [Button: {}]}
  - {name: No, components: [Button: {}]}
  - {name: Cancel, components: [Button: {}]}
  - {name: OkQuit, components: [Button: {}]}
  - {name: SureNo, components: [Button: {}]}
)";

// One action and its whole effect. A letter that is in neither `shows` nor `hides` must keep its
// state, so a control switched by mistake fails as well.
struct Row {
    const char* what;
    std::function<void(TestEngine&)> act;
    const char* shows;
    const char* hides;
    float timeScale;  // what the row leaves; -1: untouched
    int audioPaused;  // 1 paused, 0 lifted, -1 untouched
    bool saves;       // "SensSlideData" written from the holder
};

void click(TestEngine& e, const char* button) {
    // Calls the listeners directly, without a touch or a hit test, so the button need not be
    // visible or have a place on the screen.
    e.get<Button>(button).onClick().invoke();
}

const Row kRows[] = {
    {"ClickOptionButtun", [](TestEngine& e) { click(e, "@Dialogs"); }, "O", "BJ", 0, -1, false},
    {"CloseOptionMenu", [](TestEngine& e) { click(e, "@Close"); }, "FLJR", "O", 1, -1, false},
    {"closeOptionMenuIG.clickNo",
     [](TestEngine& e) { e.get<closeOptionMenuIG>("@Dialogs").clickNo(); }, "BJ", "O", 1, -1, true},
    {"closeOptionMenuButton", [](TestEngine& e) { click(e, "@CloseButton"); }, "JR", "O", 1, -1,
     false},
    {"ClickNoButton", [](TestEngine& e) { click(e, "@No"); }, "JR", "O", 1, -1, false},
    {"PressBackButton",
     [](TestEngine& e) {
         // The key is noticed by the component's update, so this row needs a frame where the
         // others act at once.
         e.engine().input().keyDown(keycode::kEscape);
         e.step();
     },
     "Q", "OBJR", 0, 1, false},
    {"ClickCancelButton", [](TestEngine& e) { click(e, "@Cancel"); }, "BJRLF", "Q", 1, 0, false},
    {"ClickOkQuitButton", [](TestEngine& e) { click(e, "@OkQuit"); }, "G", "O", 1, -1, false},
    {"BackToMenu.backToMenu", [](TestEngine& e) { e.get<BackToMenu>("@Dialogs").backToMenu(); },
     "A", "O", -1, -1, true},
    {"AreYouSureNo", [](TestEngine& e) { click(e, "@SureNo"); }, "O", "A", -1, -1, false},
    {"AreYouSureYes.goBackToMenu",
     [](TestEngine& e) { e.get<AreYouSureYes>("@Dialogs").goBackToMenu(); }, "K", "A", 1, -1,
     false},
};

std::string controls(TestEngine& e) {
    std::string s;
    for (const char* o : kObjects) s += e.object(o).activeSelf() ? '1' : '0';
    return s;
}

// For ClickOptionButtun, which shows O and hides B and J, starting from all shown gives
// "10011111111" and from all hidden "10000000000".
std::string expected(const Row& row, char before) {
    std::string s;
    for (const char* c = kControls; *c; ++c) {
        s += std::strchr(row.shows, *c) ? '1' : std::strchr(row.hides, *c) ? '0' : before;
    }
    return s;
}

TEST(Dialogs, EachRowSwitchesExactlyItsControlsTimeSoundAndStore) {
    for (const Row& row : kRows) {
        // From all shown, a control that was not hidden stands out; from all hidden, one that was
        // not shown. One starting state alone would miss half of the mistakes.
        for (const bool allActive : {true, false}) {
            TestEngine e;
            e.load(kDialogs);
            e.step();
            // The fraction shows how the value is stored: 123.7 is cut to 123, not rounded to 124.
            e.get<saveSensitivityData>("@Holder").sliderValue = 123.7f;
            // Set after the first frame, so that whatever the components switch as they start does
            // not count as part of the row.
            for (const char* o : kObjects) e.object(o).setActive(allActive);
            // With the key gone, a reading of -1 below means that the row wrote nothing.
            e.engine().prefs().deleteKey("SensSlideData");
            // Neither 0 nor 1, the values the rows set, so a time scale left alone can be told
            // from one that was written.
            e.engine().time().setTimeScale(0.5f);
            // The sound starts paused in one round and running in the other, so a row that sets it
            // is tried at least once from the opposite state.
            e.engine().audio().setPaused(allActive);

            row.act(e);

            const std::string where =
                std::string(row.what) + (allActive ? " from all shown" : " from all hidden");
            EXPECT_EQ(controls(e), expected(row, allActive ? '1' : '0')) << where;
            EXPECT_FLOAT_EQ(e.engine().time().timeScale(), row.timeScale < 0 ? 0.5f : row.timeScale)
                << where;
            EXPECT_EQ(e.engine().audio().paused(),
                      row.audioPaused < 0 ? allActive : row.audioPaused == 1)
                << where;
            EXPECT_EQ(e.engine().prefs().getInt("SensSlideData", -1), row.saves ? 123 : -1)
                << where;
        }
    }
}

TEST(Dialogs, TheBackKeyCountsOncePerPress) {
    TestEngine e;
    e.load(kDialogs);
    e.step();
    Input& input = e.engine().input();
    input.keyDown(keycode::kEscape);
    e.step();
    ASSERT_TRUE(e.object("@Q").activeSelf());
    // Hidden by hand while the key stays down: if holding counted as pressing, the next frames
    // would bring the dialog back.
    e.object("@Q").setActive(false);
    e.step(5);  // still held
    EXPECT_FALSE(e.object("@Q").activeSelf());
    input.keyUp(keycode::kEscape);
    // The release needs a frame of its own, so that the following key down is seen as a new press.
    e.step();
    input.keyDown(keycode::kEscape);
    e.step();
    EXPECT_TRUE(e.object("@Q").activeSelf());
    EXPECT_FLOAT_EQ(e.engine().time().timeScale(), 0);
}

TEST(Dialogs, TheQuitFlowCoversTheGameOnceAndLoadsNothing) {
    TestEngine e;
    e.load(kDialogs);
    e.step();
    e.object("@G").setActive(false);
    click(e, "@OkQuit");
    // Hides the cover again, so that a second run of the flow would be visible as the object
    // coming back.
    e.object("@G").setActive(false);
    click(e, "@OkQuit");
    EXPECT_FALSE(e.object("@G").activeSelf()) << "a second call does nothing";
    // Leaves time for a delayed scene load to show itself.
    e.stepSeconds(3);
    EXPECT_NE(e.engine().scenes().activeName(), "Menu");
}

// The fade starts inactive, so finding it active after the click shows that ClickOK switched it
// on.
const char* kClickOk = R"(
objects:
  - name: AudioStop
    components: [StopAllSound: {}]
  - {name: Fade, active: false}
  - name: Ok
    components:
      - Button: {}
      - ClickOK: {audioStop: "@AudioStop", fadeOut: "@Fade", KlickLjud: menu_click, btn1: "@Ok"}
)";

// The quit dialog stops time, so ClickOK's four seconds run on real time.
TEST(Dialogs, ClickOkReachesMainMenuFourSecondsLaterEvenWithTimeStopped) {
    TestEngine e;
    e.load(kClickOk);
    e.step();
    // With game time stopped, a wait that counted scaled seconds would never end.
    e.engine().time().setTimeScale(0);
    click(e, "@Ok");
    EXPECT_TRUE(e.object("@Fade").activeSelf());
    EXPECT_TRUE(e.engine().audio().paused());
    // The object of the click sound, which is made even though the audio is paused by the same
    // click.
    EXPECT_TRUE(e.scene().find("One shot audio"));
    // The two checks close in on the delay: still waiting at 3.9 s, loaded by 4.1 s.
    e.stepSeconds(3.9f);
    EXPECT_NE(e.engine().scenes().activeName(), "MainMenu");
    e.stepSeconds(0.2f);
    EXPECT_EQ(e.engine().scenes().activeName(), "MainMenu");
}

}  // namespace
}  // namespace velmora
