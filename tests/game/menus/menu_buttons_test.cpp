/*
 * Clicks the on-screen menu buttons of a small scene and checks what each click switches, plays,
 * stores or opens. The fixture loads the scene and runs one frame, after which the tests invoke a
 * button's click event directly, with no pointer or screen position involved. Results are read
 * from the active flags of the groups, from the sound objects, and from the static difficulty
 * flags that carry the choice into the next scene. A separate test at the end covers the script
 * that sets time and audio going when a menu scene starts.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "game/menus/ClickPlayButton.h"
#include "game/setup/BetweenScenesValues.h"
#include "tests/game/menus/recording_app.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using game::BetweenScenesValues;
using testing::TestEngine;

// Every on-screen menu button of the menu, each on its own object below "Buttons",
// and the groups they switch. Groups start as the names say: On* active, Off* not.
const char* kButtons = R"(
objects:
  - name: Sounds
    components: [AudioSource: {playOnAwake: false}, soundEffectsMenu: {knappLjud: menu_click}, MenuSounds: {clickSound: menu_click}]
  - name: OnA
  - name: OffB
    active: false
  - name: OnC
  - name: OnD
  - name: OnE
  - name: OffF
    active: false
  - name: Difficulty
    children:
      - {name: Back}
      - {name: Easy}
      - {name: Medium}
      - {name: Hard}
      - {name: Loading, active: false}
  - name: Buttons
    children:
      - name: Play
        components: [Button: {}, ClickPlayButton: {btn1: "@Buttons/Play", Menu: "@OnA", difficultyMenu: "@OffB", ljudHolder: "@Sounds"}]
      - name: Back
        components: [Button: {}, ClickBackButton: {btn1: "@Buttons/Back", Menu: "@OffB", difficultyMenu: "@OnA", ljudHolder: "@Sounds"}]
      - name: Help
        components: [Button: {}, ClickHelpButton: {btn1: "@Buttons/Help", MenuButtons: "@OnA", HelpMenu: "@OffB", ljudHolder: "@Sounds"}]
      - name: Back2
        components: [Button: {}, ClickBackButton2: {btn1: "@Buttons/Back2", helpMenu: "@OnA", MenuButtons: "@OffB", ljudHolder: "@Sounds"}]
      - name: Back3
        components: [Button: {}, ClickBackButton3: {btn1: "@Buttons/Back3", difficultyMenu: "@OnA", levelsMenu: "@OffB", ljudHolder: "@Sounds"}]
      - name: Ok
        components: [Button: {}, ClickOkButton: {btn1: "@Buttons/Ok", helpsceneMenu: "@OnA", quitButton: "@OffB", playButton: "@OffF", helpButton: "@OnC", webButton: "@OnD", ljudHolder: "@Sounds"}]
      - name: Easy
        components: [Button: {}, ClickEasyButton: {btn1: "@Buttons/Easy", backButton: "@Difficulty/Back", mediumButton: "@Difficulty/Medium", hardButton: "@Difficulty/Hard", easyButton: "@Difficulty/Easy", ljudHolder: "@Sounds", loadingText: "@Difficulty/Loading"}]
      - name: Medium
        components: [Button: {}, ClickMediumButton: {btn1: "@Buttons/Medium", backButton: "@Difficulty/Back", mediumButton: "@Difficulty/Medium", hardButton: "@Difficulty/Hard", easyButton: "@Difficulty/Easy", ljudHolder: "@Sounds", loadingText: "@Difficulty/Loading"}]
      - name: Hard
        components: [Button: {}, ClickHardButton: {btn1: "@Buttons/Hard", backButton: "@Difficulty/Back", mediumButton: "@Difficulty/Medium", hardButton: "@Difficulty/Hard", easyButton: "@Difficulty/Easy", ljudHolder: "@Sounds", loadingText: "@Difficulty/Loading"}]
      - name: Web
        components: [Button: {}, WebLink: {btn1: "@Buttons/Web"}]
)";

class MenuButtons : public ::testing::Test {
  protected:
    MenuButtons() {
        // These flags are static and outlive the engine of a single test, so a choice left by one
        // test would otherwise be visible in the next.
        BetweenScenesValues::difficultyEasy = BetweenScenesValues::difficultyMedium =
            BetweenScenesValues::difficultyHard = false;
        engine.load(kButtons);
        // The first frame runs before any click, so the tests work on components that have already
        // started.
        engine.step();
    }
    void click(const std::string& button) {
        // Invoking the event skips hit testing, so a button answers here wherever it lies on the
        // screen and whatever covers it.
        engine.get<Button>("@Buttons/" + button).onClick().invoke();
    }
    // Which groups are active, in the order OnA OffB OnC OnD OnE OffF.
    std::string groups() {
        std::string s;
        for (const char* g : {"@OnA", "@OffB", "@OnC", "@OnD", "@OnE", "@OffF"}) {
            s += engine.object(g).activeSelf() ? "1" : "0";
        }
        return s;
    }
    size_t pointSounds() {
        size_t n = 0;
        // A sound played at a point shows up as a scene object of its own named "One shot audio".
        // Those already marked for destruction are left out, so a sound that is ending does not
        // count as a new one.
        for (auto& o : engine.scene().objects())
            n += o->name() == "One shot audio" && !o->pendingDestroy();
        return n;
    }

    TestEngine engine;
};

TEST_F(MenuButtons, EachClickPlaysItsSoundAndSwitchesExactlyItsGroups) {
    struct Case {
        const char* button;
        const char* groups;
        bool oneShotOverSource;  // soundEffectsMenu; otherwise MenuSounds at a point
    };
    // The groups start as 101110. Play turns OnA off and OffB on, which gives 011110; Back has the
    // two references swapped in the scene, so the same word proves the opposite direction. Ok also
    // turns OffF on, hence 011111, while OnC and OnD, which it refers to as well, stay on. No
    // button refers to OnE, so it must stay 1 throughout.
    const Case cases[] = {
        {"Play", "011110", true},  {"Back", "011110", true},   {"Help", "011110", true},
        {"Back2", "011110", true}, {"Back3", "011110", false}, {"Ok", "011111", false},
    };
    for (const Case& c : cases) {
        // Only the three groups that the clicks change are put back. OnC, OnD and OnE are expected
        // to stay active in every case, so a click that wrongly hid one would also fail the cases
        // after it.
        engine.object("@OnA").setActive(true);
        engine.object("@OffB").setActive(false);
        engine.object("@OffF").setActive(false);
        // Both counts are taken anew before each click, since no frame runs inside the loop and
        // sounds from earlier cases may still be there. The check is on the growth by one, not on
        // the total.
        const size_t shotsBefore = engine.get<AudioSource>("@Sounds").oneShots().size();
        const size_t pointBefore = pointSounds();
        click(c.button);
        EXPECT_EQ(groups(), c.groups) << c.button;
        if (c.oneShotOverSource) {
            EXPECT_EQ(engine.get<AudioSource>("@Sounds").oneShots().size(), shotsBefore + 1)
                << c.button;
        } else {
            EXPECT_EQ(pointSounds(), pointBefore + 1) << c.button;
        }
    }
}

TEST_F(MenuButtons, ADifficultyButtonWritesAllThreeFlagsHidesItsMenuAndLoadsTheGame) {
    struct Case {
        const char* button;
        bool easy, medium, hard;
    };
    // All cases run in one scene without clearing the flags between them, so each click must also
    // reset the flag its predecessor set: Hard has to clear easy, and Medium has to clear hard.
    const Case cases[] = {
        {"Easy", true, false, false}, {"Hard", false, false, true}, {"Medium", false, true, false}};
    for (const Case& c : cases) {
        // The previous click hid these four and showed the loading text, so without this the later
        // cases would pass without their click doing anything.
        for (const char* o : {"Back", "Easy", "Medium", "Hard"}) {
            engine.object(std::string("@Difficulty/") + o).setActive(true);
        }
        engine.object("@Difficulty/Loading").setActive(false);
        click(c.button);
        EXPECT_EQ(BetweenScenesValues::difficultyEasy, c.easy) << c.button;
        EXPECT_EQ(BetweenScenesValues::difficultyMedium, c.medium) << c.button;
        EXPECT_EQ(BetweenScenesValues::difficultyHard, c.hard) << c.button;
        for (const char* o : {"Back", "Easy", "Medium", "Hard"}) {
            EXPECT_FALSE(engine.object(std::string("@Difficulty/") + o).activeSelf()) << o;
        }
        EXPECT_TRUE(engine.object("@Difficulty/Loading").activeSelf());
    }
    EXPECT_NE(engine.engine().scenes().activeName(), "Scen")
        << "the load waits for the frame's end";
    // Three clicks have asked for the load by now, and this frame carries it out. Medium came
    // last, so its flag is the one that must still be set once the new scene is active.
    engine.step();
    EXPECT_EQ(engine.engine().scenes().activeName(), "Scen");
    EXPECT_TRUE(BetweenScenesValues::difficultyMedium);
}

TEST_F(MenuButtons, AHandlerStaysWhileItsComponentIsDisabledAndGoesWithIt) {
    engine.object("@OnA").setActive(true);
    engine.object("@OffB").setActive(false);
    // Disabling the component does not take its handler off the button, so the click still
    // switches the groups. Code that wants a button dead has to do more than disable its script.
    engine.get<game::ClickPlayButton>("@Buttons/Play").setEnabled(false);
    click("Play");
    EXPECT_TRUE(engine.object("@OffB").activeSelf());

    // OffB is hidden again so that a handler left behind would show itself by activating it.
    engine.object("@OffB").setActive(false);
    engine.scene().destroy(engine.get<game::ClickPlayButton>("@Buttons/Play"));
    // The destruction needs this frame to take effect. The Button itself stays, so the next click
    // still fires its event, now with no handler of ClickPlayButton behind it.
    engine.step();
    click("Play");
    EXPECT_FALSE(engine.object("@OffB").activeSelf());
}

TEST_F(MenuButtons, TheStoreLinkOpensTheAddressOfTheBuildSettings) {
    // The recording application has to be installed before the click. The engine owns it from then
    // on, and the reference serves to read what it noted.
    testing::RecordingApp& app = testing::recordApp(engine.engine());
    click("Web");
    // Comparing whole vectors also proves that a single click opens exactly one address.
    EXPECT_EQ(app.opened, std::vector<std::string>{engine.engine().settings().text("links.store")});
}

TEST(StartScript, AMenuSceneStartsRunningAndAudible) {
    TestEngine engine;
    // Time scale and audio pause belong to the engine, not the scene, so a game left while paused
    // would hand both on to the menu. They are set before the load so that the script has
    // something to undo.
    engine.engine().time().setTimeScale(0);
    engine.engine().audio().setPaused(true);
    engine.load("objects: [{name: S, components: [StartScript: {}]}]");
    engine.step();
    EXPECT_EQ(engine.engine().time().timeScale(), 1);
    EXPECT_FALSE(engine.engine().audio().paused());
}

}  // namespace
}  // namespace velmora
