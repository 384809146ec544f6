// The attic level "Vind" in its real scene: it runs clean, its start screen hands over
// to the chosen controls, the ledge on the roof and the player's death both end in the
// menu, the variant beats at a door, the sentry's fire reaches a player crossing the
// passage, and the menu's levels lead into it.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/animation.h"
#include "engine/input.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "game/monster/AIfollow2.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/EpicCitadelControl.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/PlayerHealthOwn.h"
#include "game/world/DoorHealth.h"
#include "tests/game/menus/menu_touch.h"
#include "tests/scenarios/autopilot.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::tapControl;
using testing::TestEngine;
using testing::touchSign;
using testing::waitForTheMenuCamera;

// Screen points (pixels from the bottom left) at 1280 x 720.
constexpr Vec2 kStick{410, 290};
constexpr Vec2 kTwoFingers{870, 290};

// The body's centre stands 0.92 above the floor it is put on.
constexpr float kAboveFloor = 0.92f;
constexpr float kAtticFloor = -3.5f;
constexpr float kRoofFloor = -0.5f;

std::string warningsIn(const Log& log) {
    std::string found;
    for (const Log::Line& line : log.lines()) {
        if (line.level != Log::Level::Debug) found += line.text + "\n";
    }
    return found;
}

class VindLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.loadScene("Vind");
        engine.step();
    }
    void put(const std::string& path, Vec3 at) {
        engine.object(path).transform().setPosition(at);
        engine.engine().physics().syncTransforms();
    }
    bool active(const std::string& path) { return engine.object(path).activeInHierarchy(); }
    const std::string& sceneName() { return engine.engine().scenes().activeName(); }

    TestEngine engine;
};

TEST_F(VindLevel, HalfAMinuteOfTheLevelLogsNoWarning) {
    engine.tap(kStick);
    engine.stepSeconds(30);
    EXPECT_EQ(sceneName(), "Vind");
    EXPECT_EQ(warningsIn(engine.log()), "");
}

TEST(VindStart, TheStartScreenHoldsTheLevelAndSwitchesOnOnlyTheChosenControls) {
    struct Case {
        const char* button;
        Vec2 at;
        bool stick;
    };
    for (const Case& c : {Case{"stick", kStick, true}, Case{"two fingers", kTwoFingers, false}}) {
        SCOPED_TRACE(c.button);
        TestEngine engine;
        engine.loadScene("Vind");
        engine.step();
        EXPECT_FALSE(engine.get<FPSControllerNEW>("@Player").enabled());
        EXPECT_FALSE(engine.get<EpicCitadelControl>("@Player").enabled());
        EXPECT_EQ(engine.engine().time().timeScale(), 0) << "the level waits for the choice";

        engine.tap(c.at);
        EXPECT_EQ(engine.engine().time().timeScale(), 1);
        EXPECT_FALSE(engine.object("@Interface/StartScreen").activeSelf());
        EXPECT_EQ(engine.object("@Interface/Joystick").activeSelf(), c.stick);
        EXPECT_EQ(engine.object("@Interface/LookPad").activeSelf(), c.stick);
        EXPECT_EQ(engine.get<FPSControllerNEW>("@Player").enabled(), c.stick);
        EXPECT_EQ(engine.get<CameraFollowExample>("@Player/Head/Main Camera").enabled(), c.stick);
        EXPECT_EQ(engine.get<EpicCitadelControl>("@Player").enabled(), !c.stick);
    }
}

// Each scheme walks him north across the landing: the stick pushed forward, or a tap
// of the second finger on the floor ahead.
TEST(VindStart, EitherSchemeWalksThePlayerAcrossTheLanding) {
    struct Case {
        const char* button;
        Vec2 at;
        void (*walk)(TestEngine&);
    };
    const Case cases[] = {
        {"stick", kStick,
         [](TestEngine& e) {
             e.engine().input().keyDown('w');
             e.stepSeconds(1);
             e.engine().input().keyUp('w');
         }},
        {"two fingers", kTwoFingers,
         [](TestEngine& e) {
             e.tap({640, 150});
             e.stepSeconds(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TestEngine engine;
        engine.loadScene("Vind");
        engine.step();
        engine.tap(c.at);
        const float startZ = engine.object("@Player").transform().position().z;
        c.walk(engine);
        EXPECT_GT(engine.object("@Player").transform().position().z, startZ + 2);
    }
}

// Played as a player plays it: through the landing door, the storeroom and the passage,
// up the ramp, through the roof door and out onto the ledge, with the W key, look-pad
// drags and taps on the doors.
TEST_F(VindLevel, APlayerWalksFromTheHatchOutOntoTheLedge) {
    engine.tap(kStick);
    // She would turn his view to her; this is about the way through the level.
    engine.object("@Velmora").setActive(false);
    testing::Autopilot pilot(engine);
    pilot.tapFrom({4, kRoofFloor, 26.3f}, {4, 0, 27});
    EXPECT_TRUE(active("@Ending")) << pilot.where();
}

TEST_F(VindLevel, TheLedgeOnTheRoofEndsTheLevelInTheMenu) {
    engine.tap(kStick);
    put("@Player", {4, kRoofFloor + kAboveFloor, 25.5f});
    engine.step(2);
    ASSERT_TRUE(active("@Ending"));
    EXPECT_FALSE(active("@Interface/Joystick"));

    engine.stepSeconds(4.2f);
    EXPECT_TRUE(active("@Interface/YouMadeItText"));
    engine.stepSeconds(9.5f);
    EXPECT_EQ(sceneName(), "Vind");
    engine.stepSeconds(0.5f);
    EXPECT_EQ(sceneName(), "Menu");
}

// She stands close in front of him, in his view and in his line, and her stare drains him.
TEST_F(VindLevel, DrainedByHerStareThePlayerDiesAndIsInTheMenu11Point2SecondsLater) {
    engine.tap(kStick);
    // The hunter near him holds her off: she is let go and the hunter leaves the level.
    put("@Hunter", {28, kRoofFloor, 22});
    engine.step();
    engine.object("@Hunter").setActive(false);
    put("@Velmora", {5, kAtticFloor + 0.7f, 4.7f});
    PlayerHealthOwn& health = engine.get<PlayerHealthOwn>("@Player");
    int frames = 0;
    while (!health.dead && frames < 60 * 30) {
        engine.step();
        ++frames;
    }
    ASSERT_TRUE(health.dead) << "health " << health.health;
    EXPECT_FALSE(engine.get<FPSControllerNEW>("@Player").enabled());
    EXPECT_FALSE(active("@Interface/LookPad"));

    engine.stepSeconds(2);
    EXPECT_TRUE(active("@Player/Head/Main Camera/VelmoraOverPlayer"));
    EXPECT_FALSE(active("@Velmora"));
    engine.stepSeconds(2.4f);
    EXPECT_TRUE(active("@Interface/GameOverText"));
    engine.stepSeconds(6.6f);
    EXPECT_EQ(sceneName(), "Vind");
    engine.stepSeconds(0.4f);
    EXPECT_EQ(sceneName(), "Menu");
}

// Each blow of hers tells on the landing door's health; the door she breaks is cleared
// away, holder and all.
TEST_F(VindLevel, TheHunterBeatsDownTheLandingDoorOnHerRoundsAndItsHolderGoes) {
    engine.tap(kStick);
    put("@Player", {4, kRoofFloor + kAboveFloor, 22});
    const DoorHealth& door = engine.get<DoorHealth>("@Doors/LandingDoor/Holder");
    const int intact = door.doorHealth;
    engine.stepSeconds(20);
    EXPECT_LT(door.doorHealth, intact);
    Ref<GameObject> holder = engine.object("@Doors/LandingDoor/Holder");
    for (int second = 0; second < 120 && holder; ++second) engine.stepSeconds(1);
    EXPECT_FALSE(holder) << "health left " << door.doorHealth;
    EXPECT_TRUE(engine.object("@Doors/LandingDoor/Broken").activeSelf());
}

// The blows she deals the open passage door on her rounds are no strikes at the player out
// on the roof: no claw marks flash on his screen.
TEST_F(VindLevel, HerBlowsAtADoorFarFromThePlayerShowNoClawMarks) {
    engine.tap(kStick);
    put("@Player", {4, kRoofFloor + kAboveFloor, 22});
    put("@Hunter", {19.5f, kAtticFloor, 5.4f});
    const Animation& model = engine.get<Animation>("@Hunter/Model");
    const Image& clawMarks = engine.get<Image>("@Interface/RivMarks");
    bool struck = false;
    for (int frame = 0; frame < 120; ++frame) {
        engine.step();
        struck = struck || model.isPlaying("attackDoor");
        ASSERT_EQ(clawMarks.alpha(), 0) << "frame " << frame;
    }
    EXPECT_TRUE(struck) << "no blow at the door";
}

// With the player out on the roof she walks from waypoint to waypoint; once he stands in
// her way her eye sets her after him, and her strikes cost him his health blow by blow.
TEST_F(VindLevel, TheHunterWalksHerRoundsWhileThePlayerIsFarAndStrikesHimWhenHeIsNear) {
    engine.tap(kStick);
    put("@Player", {4, kRoofFloor + kAboveFloor, 22});
    const AIfollow2& hunter = engine.get<AIfollow2>("@Hunter");
    std::set<const Transform*> waypoints;
    for (int second = 0; second < 40; ++second) {
        engine.stepSeconds(1);
        waypoints.insert(hunter.target.get());
    }
    EXPECT_GE(waypoints.size(), 3u) << "she keeps to one spot";
    EXPECT_FALSE(hunter.seePlayer);
    EXPECT_FALSE(engine.log().contains("no NPCMovement on @Velmora"));

    const Transform& her = engine.object("@Hunter").transform();
    put("@Player", her.position() + her.forward() * 3.0f + Vec3{0, kAboveFloor, 0});
    PlayerHealthOwn& health = engine.get<PlayerHealthOwn>("@Player");
    engine.stepSeconds(3);
    EXPECT_TRUE(hunter.seePlayer);
    EXPECT_LE(health.health, 75);
    EXPECT_EQ(std::fmod(health.health, health.strikeDamage), 0) << "blows, not her drain";
    const Image& clawMarks = engine.get<Image>("@Interface/RivMarks");
    EXPECT_TRUE(clawMarks.enabled() && clawMarks.alpha() > 0) << "the claw marks";
}

// Coming up the ramp he sees her in the roof's far corner; through the roof door she is
// gone, and the way back up shows her again.
TEST_F(VindLevel, HerFigureOnTheRoofShowsFromTheRampAndGoesBeyondTheRoofDoor) {
    engine.tap(kStick);
    const struct {
        Vec3 at;
        bool shown;
    } passes[] = {{{28, kRoofFloor + kAboveFloor, 13.5f}, true},
                  {{14, kRoofFloor + kAboveFloor, 18}, false},
                  {{22, kRoofFloor + kAboveFloor, 18}, false},
                  {{28, kRoofFloor + kAboveFloor, 13.5f}, true}};
    for (const auto& pass : passes) {
        put("@Player", pass.at);
        engine.step(3);
        EXPECT_EQ(engine.object("@RoofGlimpse/Girl").activeSelf(), pass.shown) << pass.at.x;
    }
}

// At the storeroom cupboard she stops, and its door swings open and is no door to her.
TEST_F(VindLevel, TheHunterComingToTheStoreroomCupboardStopsAndItsDoorSwingsOpen) {
    engine.tap(kStick);
    put("@Player", {4, kRoofFloor + kAboveFloor, 22});
    const GameObject& hinge = engine.object("@Cupboard/Hinge");
    ASSERT_EQ(hinge.tag(), "doorClosed");
    put("@Hunter", {16.5f, kAtticFloor, 1.5f});
    engine.step(2);
    EXPECT_TRUE(engine.get<Animation>("@Cupboard/Hinge").isPlaying("OpenDoor"));
    EXPECT_EQ(engine.get<NavMeshAgent>("@Hunter").speed, 0);
    EXPECT_EQ(hinge.tag(), "Untagged");
    engine.stepSeconds(1.5f);
    EXPECT_NEAR(hinge.transform().localEulerAngles().y, 255, 1) << "open past a right angle";
}

TEST_F(VindLevel, OnTheHatchHeIsToldItWillNotOpenAndOffItTheNoticeGoes) {
    engine.tap(kStick);
    EXPECT_FALSE(active("@Interface/HatchText"));
    put("@Player", {3, kAtticFloor + kAboveFloor, 3});
    engine.step(2);
    EXPECT_TRUE(active("@Interface/HatchText"));
    put("@Player", {6, kAtticFloor + kAboveFloor, 3});
    engine.step(2);
    EXPECT_FALSE(active("@Interface/HatchText"));
}

TEST_F(VindLevel, TheSentrysFireReachesAPlayerCrossingThePassage) {
    engine.tap(kStick);
    put("@Player", {23, kAtticFloor + kAboveFloor, 6});
    engine.stepSeconds(1.3f);
    EXPECT_TRUE(engine.log().contains("Bullet on Player"));
}

TEST(VindFromTheMenu, TheLevelsMenuLeadsToTheHouseDifficultiesAndIntoTheAttic) {
    TestEngine engine;
    testing::pastTheFirstStart(engine);
    engine.loadScene("Menu");
    engine.step();
    auto active = [&](const char* path) { return engine.object(path).activeInHierarchy(); };

    touchSign(engine, "@MenuRoom/PlaySign");
    waitForTheMenuCamera(engine);
    ASSERT_TRUE(active("@Canvas/LevelsMenu"));
    EXPECT_FALSE(active("@Canvas/MenuButtons"));
    tapControl(engine, "@Canvas/LevelsMenu/House");
    ASSERT_TRUE(active("@Canvas/DifficultyMenu"));
    EXPECT_FALSE(active("@Canvas/LevelsMenu"));
    tapControl(engine, "@Canvas/DifficultyMenu/Back");
    ASSERT_TRUE(active("@Canvas/LevelsMenu"));
    EXPECT_FALSE(active("@Canvas/DifficultyMenu"));

    tapControl(engine, "@Canvas/LevelsMenu/Attic");
    engine.step();
    EXPECT_EQ(engine.engine().scenes().activeName(), "Vind");
}

}  // namespace
}  // namespace velmora::game
