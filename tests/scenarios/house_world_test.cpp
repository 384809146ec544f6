// Doors, items and the exit door in the real game scene, tapped from where a player would
// stand: a closed door opens, a locked one waits for its key, and the eight pages of the
// house, wherever this game has laid them out, open the exit door to the win sequence.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "game/world/ClickExitDoor.h"
#include "game/world/CountKey.h"
#include "game/world/countBookPages.h"
#include "tests/support/game_run.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// Eyes to tap from, standing in for the player's own camera, which follows the look pad.
const char* kEyes = R"(
objects:
  - name: Eyes
    tag: MainCamera
    components: [Camera: {}, AudioListener: {}]
)";

class HouseWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.loadScene("Scen");
        engine.object("@Player/Head/Main Camera").setActive(false);
        engine.load(kEyes);
        // The hunter stays at her start; this is about the house, not about her.
        engine.object("@Mom").setActive(false);
        engine.step();
    }
    // Stands at `eye`, looks at `target` and taps the middle of the screen.
    void tapFrom(Vec3 eye, Vec3 target) {
        Transform& eyes = engine.object("@Eyes").transform();
        eyes.setPosition(eye);
        eyes.lookAt(target);
        engine.engine().physics().syncTransforms();
        engine.tap(engine.screenMiddle());
    }
    // Taps an item from just above it, wherever this game's layout has put it.
    void takeFromAbove(const GameObject& item) {
        const Vec3 at = item.transform().position();
        tapFrom(at + Vec3{0.05f, 1.5f, 0}, at);
    }
    // This game's items of that tag, as the level population laid them out.
    std::vector<GameObject*> present(const char* itemTag) {
        std::vector<GameObject*> found = engine.scene().findAllWithTag(itemTag);
        std::erase_if(found, [](GameObject* o) { return !o->activeInHierarchy(); });
        return found;
    }
    std::string tag(const std::string& path) { return engine.object(path).tag(); }
    TestEngine engine;
};

TEST_F(HouseWorld, AClosedDoorOpensAndALockedOneWaitsForItsKey) {
    tapFrom({130, -2, 74.2f}, {130, -2, 76});
    EXPECT_EQ(tag("@Doors/KitchenDoor/Leaf"), "Untagged");
    engine.stepSeconds(1.1f);
    EXPECT_EQ(tag("@Doors/KitchenDoor/Leaf"), "doorOpen");

    tapFrom({113, -2, 74.2f}, {113, -2, 76});
    EXPECT_EQ(tag("@Doors/CellarStairsDoor/Leaf"), "doorLocked");
    EXPECT_TRUE(engine.object("@WorldUi/Signs/DoorLocked").activeSelf());

    takeFromAbove(*present("key").front());
    EXPECT_EQ(engine.get<CountKey>("@WorldUi/Counters").keys, 1);
    tapFrom({113, -2, 74.2f}, {113, -2, 76});
    EXPECT_EQ(engine.get<CountKey>("@WorldUi/Counters").keys, 0);
    engine.stepSeconds(1.1f);
    EXPECT_EQ(tag("@Doors/CellarStairsDoor/Leaf"), "doorOpen");
}

// A tap on a door a little beyond its reach leaves the door alone and answers with a soft
// sound and a ring where the finger fell; within reach the door opens with no such cue,
// and a door across the house is no near miss.
TEST_F(HouseWorld, ATapJustOutOfReachGivesACueAndChangesNothingElse) {
    auto cued = [&] {
        return engine.object("@Interface/ReachMarker").activeSelf() &&
               !engine.get<AudioSource>("@ReachCue").oneShots().empty();
    };
    struct Case {
        float eyeZ;  // the closed leaf stands a little short of z 76
        bool opens;
        bool cue;
    };
    for (const Case c :
         {Case{66, false, false}, Case{71.6f, false, true}, Case{73.4f, true, false}}) {
        SCOPED_TRACE(c.eyeZ);
        engine.object("@Interface/ReachMarker").setActive(false);
        tapFrom({130, -2, c.eyeZ}, {130, -2, 76});
        EXPECT_EQ(tag("@Doors/KitchenDoor/Leaf") != "doorClosed", c.opens);
        EXPECT_EQ(cued(), c.cue);
    }
}

TEST_F(HouseWorld, TheEightPagesOfTheHouseOpenTheExitDoorToTheWinSequence) {
    tapFrom({117, -1.9f, 61.3f}, {117, -2.2f, 60.05f});
    EXPECT_TRUE(engine.object("@WorldUi/Signs/NotExitYet").activeSelf());

    const std::vector<GameObject*> pages = present("bookpage");
    ASSERT_EQ(pages.size(), 8u);
    for (GameObject* page : pages) {
        const std::string path = page->transform().path();
        takeFromAbove(*page);
        EXPECT_FALSE(engine.scene().findPath(path)) << path;
    }
    EXPECT_EQ(engine.get<countBookPages>("@WorldUi/Counters").bookPages, 8);
    EXPECT_TRUE(engine.object("@WorldUi/Signs/HeadToExit").activeSelf());

    tapFrom({117, -1.9f, 61.3f}, {117, -2.2f, 60.05f});
    EXPECT_TRUE(engine.get<ClickExitDoor>("@Player/ItemTaps").playerWin);
    EXPECT_TRUE(engine.object("@Interface/BlackScreen").activeSelf());
    engine.stepSeconds(1.1f);
    EXPECT_TRUE(engine.object("@Interface/EndTextSkylt").activeSelf());
}

// The game itself, headless, with the player walking out of the kitchen and tapping the
// corridor door (tests/scenarios/input/kitchen_door.txt).
TEST(HouseRun, AScriptedTapOpensTheKitchenDoorWithoutAWarning) {
    const auto [status, output] = testing::runGame(
        std::string("--headless --scene Scen --seconds 16 --input ") + VELMORA_TEST_DIR +
        "/scenarios/input/kitchen_door.txt --print @Doors/KitchenDoor/Leaf:tag");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("@Doors/KitchenDoor/Leaf:tag = doorOpen"), std::string::npos) << output;
    EXPECT_EQ(output.find("warning"), std::string::npos) << output;
}

}  // namespace
}  // namespace velmora::game
