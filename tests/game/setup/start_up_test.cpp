/*
 * Loads a small YAML scene, steps it and reads back what start-up wrote into the monster, the
 * player, the potions, the camera and the overlays. The difficulty flags and the slider value are
 * static, so they reach a scene without being part of it and must be set before the load. The
 * fixture clears them around each test. Where several settings are compared in one test, each gets
 * its own engine, so that nothing written for one setting is still there for the next. The last
 * tests cover small components that act on time, sound and frame rate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/ui.h"
#include "game/game.h"
#include "game/menus/SaveSensitivityData.h"
#include "game/monster/AIfollow.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/PlayerHealth.h"
#include "game/setup/BetweenScenesValues.h"
#include "game/setup/WhenScenStarts.h"
#include "platform/core/backend_access.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The order matters: hidden potions are collected by walking this list and compared as a vector,
// so an expected list must name them in the same order.
const std::vector<std::string> kPotions = {"P1_1", "P2_1", "P3_1", "P1_2", "P2_2",
                                           "P3_2", "P1_3", "P2_3", "P3_3"};

// Each entry is indented by two spaces to continue the `objects` list, which is why gameScene
// appends the result after its last object.
std::string potionObjects() {
    std::string out;
    for (const std::string& p : kPotions) out += "  - {name: " + p + ", tag: potion}\n";
    return out;
}

// The controller with everything it writes to; the editor values differ from every
// difficulty's, so that a write shows.
std::string gameScene(bool withPlayerHealth = true) {
    std::string potionFields;
    for (const std::string& p : kPotions) {
        // Dropping the leading P turns P1_1 into the field potion1_1, which refers to the object
        // "@P1_1".
        const std::string field = "potion" + p.substr(1);
        potionFields += "          " + field + ": \"@" + p + "\"\n";
    }
    // The inserted lines carry ten spaces so that they land among the fields of WhenScenStarts.
    // Without player health only the reference is left out; the Player object and its component
    // stay in the scene.
    return R"(
objects:
  - name: GameController
    components:
      - WhenScenStarts:
          Mom: "@Mom"
          MomStartPos: "@MomStart"
)" + std::string(withPlayerHealth ? "          playerHealth: \"@Player\"\n" : "") +
           potionFields + R"(
          blackScreen: "@Black"
          bloodscreen: "@Blood"
  - name: Mom
    position: [1, 0, 1]
    rotation: [0, 90, 0]
    components: [AIfollow: {followSpeed: 1.5}]
  - name: MomStart
    position: [5, -3.5, 7]
    rotation: [0, 30, 0]
  - name: Player
    components: [PlayerHealth: {HealthDownSpeed: 7, differentHealtNumbers: 3}]
  - name: Main Camera
    components: [CameraFollowExample: {}]
  - name: Black
    components: [Image: {}]
  - name: Blood
    components: [Image: {alpha: 0}]
)" + potionObjects();
}

class StartUp : public ::testing::Test {
  protected:
    // Static values survive from one test to the next in the same process. With all three flags
    // false no difficulty is chosen, and the scene keeps its editor values.
    void SetUp() override {
        BetweenScenesValues::difficultyEasy = false;
        BetweenScenesValues::difficultyMedium = false;
        BetweenScenesValues::difficultyHard = false;
        SaveSensitivityData::sliderValue = 0;
    }
    // Clearing again afterwards keeps a chosen difficulty from leaking into tests outside this
    // fixture.
    void TearDown() override { SetUp(); }
    // Flags and slider must be set before this call, because the single step is where the tests
    // expect start-up to have read them.
    void run(const std::string& yaml = gameScene()) {
        engine.load(yaml);
        engine.step();
    }
    CameraFollowExample& look() { return engine.get<CameraFollowExample>("@Main Camera"); }
    TestEngine engine;
};

TEST_F(StartUp, TheDifficultyDecidesDamageDrainPursuitAndPotions) {
    struct Case {
        std::string level;
        float healthDownSpeed, followSpeed, healtNumbers;
        std::vector<std::string> hidden;
    };
    // Columns are drain, pursuit speed, the health number and the potions expected to be gone.
    // Medium, for example, turns 7, 1.5 and 3 into 10, 2.9 and 25 and hides the three P1 potions,
    // while easy changes the numbers and hides none.
    const std::vector<Case> cases = {
        {"", 7, 1.5f, 3, {}},  // straight into the house, no button pressed
        {"easy", 5, 2.2f, 10, {}},
        {"medium", 10, 2.9f, 25, {"P1_1", "P1_2", "P1_3"}},
        {"hard", 20, 3.2f, 40, kPotions},
    };
    for (const Case& c : cases) {
        // The case with the empty level makes no choice at all, so it depends on the flags being
        // cleared here.
        SetUp();
        if (!c.level.empty()) {
            ASSERT_TRUE(chooseDifficulty(c.level));
        }
        // A new engine brings all nine potions back as active; in a shared one, those hidden for
        // medium could be counted for a later case.
        TestEngine fresh;
        fresh.load(gameScene());
        fresh.step();
        const PlayerHealth& health = fresh.get<PlayerHealth>("@Player");
        EXPECT_FLOAT_EQ(health.HealthDownSpeed, c.healthDownSpeed) << c.level;
        EXPECT_FLOAT_EQ(fresh.get<AIfollow>("@Mom").followSpeed, c.followSpeed) << c.level;
        EXPECT_FLOAT_EQ(health.differentHealtNumbers, c.healtNumbers) << c.level;
        std::vector<std::string> hidden;
        for (const std::string& p : kPotions) {
            if (!fresh.object("@" + p).activeSelf()) hidden.push_back(p);
        }
        EXPECT_EQ(hidden, c.hidden) << c.level;
    }
}

TEST_F(StartUp, EachChoiceWritesAllThreeFlags) {
    ASSERT_TRUE(chooseDifficulty("hard"));
    // The second choice has to clear the hard flag as well as set its own, otherwise two
    // difficulties would be on at once.
    ASSERT_TRUE(chooseDifficulty("easy"));
    EXPECT_TRUE(BetweenScenesValues::difficultyEasy);
    EXPECT_FALSE(BetweenScenesValues::difficultyMedium);
    EXPECT_FALSE(BetweenScenesValues::difficultyHard);
    // An unknown name is reported by false and leaves the earlier choice, easy, in force.
    EXPECT_FALSE(chooseDifficulty("nightmare"));
    EXPECT_TRUE(BetweenScenesValues::difficultyEasy);
}

TEST_F(StartUp, TheFlagHolderOutlivesTheScene) {
    // No step follows the load: the holder must be persistent as soon as it has been loaded.
    engine.load("objects: [{name: Holder, components: [BetweenScenesValues: {}]}]");
    EXPECT_TRUE(engine.object("@Holder").persistent());
}

TEST_F(StartUp, OpensOutOfBlackWithTheMonsterAtHerStartFacingAsBefore) {
    run();
    GameObject& mom = engine.object("@Mom");
    // The marker gives its position but not its rotation. The monster moves from (1, 0, 1) to (5,
    // -3.5, 7) and keeps her yaw of 90 instead of taking the marker's 30.
    EXPECT_EQ(mom.transform().position(), Vec3(5, -3.5f, 7));
    EXPECT_NEAR(mom.transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_TRUE(mom.activeSelf());
    Image& black = engine.get<Image>("@Black");
    // The fade runs evenly over about one second: nearly 1 after the first step, about 0.5 half a
    // second later, and exactly 0 after 1.05 seconds, so it must stop at zero and not pass it.
    EXPECT_GT(black.alpha(), 0.9f);
    engine.stepSeconds(0.5f);
    EXPECT_NEAR(black.alpha(), 0.5f, 0.05f);
    engine.stepSeconds(0.55f);
    EXPECT_EQ(black.alpha(), 0);
}

TEST_F(StartUp, LookSpeedsComeFromTheSensitivityFromTenUp) {
    struct Case {
        float slider, yaw, pitch;
    };
    // Below 10 the slider is ignored and 150 and 75 apply, as 9.5 shows. From 10 up, yaw equals
    // the slider and pitch is half of it, so 200 gives 200 and 100.
    for (const Case& c :
         {Case{0, 150, 75}, Case{9.5f, 150, 75}, Case{10, 10, 5}, Case{200, 200, 100}}) {
        SaveSensitivityData::sliderValue = c.slider;
        TestEngine fresh;
        fresh.load(gameScene());
        fresh.step();
        const CameraFollowExample& camera = fresh.get<CameraFollowExample>("@Main Camera");
        EXPECT_FLOAT_EQ(camera.YawSpeed, c.yaw) << c.slider;
        EXPECT_FLOAT_EQ(camera.PitchSpeed, c.pitch) << c.slider;
    }
}

TEST_F(StartUp, AMissingPlayerStopsTheStartUpWhereItIsNeeded) {
    ASSERT_TRUE(chooseDifficulty("medium"));
    // This pins the order of the start-up steps. The monster is placed before the player's health
    // is needed, so that still happens; her medium speed of 2.9, the hiding of P1_1 and the look
    // speeds come later and must not be applied.
    run(gameScene(false));
    EXPECT_EQ(engine.object("@Mom").transform().position(), Vec3(5, -3.5f, 7));
    EXPECT_FLOAT_EQ(engine.get<AIfollow>("@Mom").followSpeed, 1.5f);
    EXPECT_TRUE(engine.object("@P1_1").activeSelf());
    EXPECT_FLOAT_EQ(look().YawSpeed, CameraFollowExample().YawSpeed);
}

TEST_F(StartUp, TheBloodOverlaySwellsWithTheDrainAndEbbsAfterIt) {
    run();
    WhenScenStarts& controller = engine.get<WhenScenStarts>("@GameController");
    Image& blood = engine.get<Image>("@Blood");
    // The test sets the flag itself, so the overlay can be followed without a monster in view.
    controller.seeVelmora = true;
    engine.stepSeconds(1);
    const float swollen = blood.alpha();
    EXPECT_GT(swollen, 0.2f);
    engine.stepSeconds(2);
    EXPECT_GT(blood.alpha(), swollen);
    controller.seeVelmora = false;
    const float atEnd = blood.alpha();
    engine.step();
    // One step may take at most two percent off the overlay. The later checks then require less
    // than half after three more seconds and nearly nothing after another twelve.
    EXPECT_GT(blood.alpha(), atEnd * 0.98f);  // no sudden vanishing
    engine.stepSeconds(3);
    EXPECT_LT(blood.alpha(), atEnd * 0.5f);
    engine.stepSeconds(12);
    EXPECT_LT(blood.alpha(), 0.02f);
}

TEST_F(StartUp, TheFirstSceneRestoresTimeAndSoundAndNoOtherDoes) {
    engine.load("objects: [{name: Loader, components: [LevelLoad: {}]}]");
    engine.step();
    // Index 1 comes first and must leave the stopped time, the paused sound and the low volume
    // alone; index 0 must restore all three. The values are spoiled anew in each pass, so neither
    // relies on the other.
    for (int index : {1, 0}) {
        engine.engine().time().setTimeScale(0);
        engine.engine().audio().setPaused(true);
        engine.engine().audio().setMasterVolume(0.2f);
        // Only the scene's identity is changed and the load notice sent by hand, so the same
        // Loader object hears both notices.
        engine.scene().setIdentity(index == 0 ? "Menu" : "Scen", index, backendKey());
        engine.engine().notifySceneLoaded();
        const bool restored = index == 0;
        EXPECT_EQ(engine.engine().time().timeScale(), restored ? 1 : 0) << index;
        EXPECT_EQ(engine.engine().audio().paused(), !restored) << index;
        EXPECT_FLOAT_EQ(engine.engine().audio().masterVolume(), restored ? 1 : 0.2f) << index;
    }
}

TEST_F(StartUp, TheFrameRateFollowsTheDisplayWithoutVerticalSync) {
    // Starting from 1 makes the final 0 proof of a write and not just a value that was there
    // before.
    engine.engine().app().setVSyncCount(1);
    engine.load("objects: [{name: Rate, components: [SetTargetFramerate: {}]}]");
    engine.step();
    EXPECT_EQ(engine.engine().time().targetFrameRate(), engine.engine().app().refreshRate());
    EXPECT_EQ(engine.engine().app().vSyncCount(), 0);
}

}  // namespace
}  // namespace velmora::game
