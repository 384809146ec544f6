/*
 * Plays out hits, drains, ghost encounters and death on PlayerHealth in a small loaded scene, and
 * reads the results from the components around it. HealthRig joins the player, the interface and
 * the house overlays into one object list, turns off the monster's and the start-up script's own
 * updates, and runs one frame. Tests then call a method or write the health field, and step the
 * engine before they check effects that are decided in the frame update, such as death and the
 * bar. The last test leaves the rig out and checks the claw marks by themselves.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/ui.h"
#include "game/ads/PlayAds.h"
#include "game/monster/AIfollow.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/PlayerHealth.h"
#include "game/player/playerRiven.h"
#include "game/setup/WhenScenStarts.h"
#include "tests/game/player/player_rig.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The monster, the controller with the game-over sequence and advert flow, the music and
// the overlays around the test player.
std::string houseYaml() {
    // The items are indented as list entries and carry no "objects:" key, so this text has to be
    // appended after one, as HealthRig does.
    return R"(
  - name: Nav1
  - name: Ghost
  - name: Mom
    components:
      - AudioSource: {playOnAwake: false}
      - Animation: {clips: [idle, walk], playAutomatically: false}
      - monsterBreathing: {}
      - FootstepSoundMonster: {}
      - PlayBackgroundSound: {}
      - MusicFade: {}
      - PLaySoundeffects: {}
      # Hiding keeps her off the navigation mesh, which this house has none of.
      - AIfollow: {playerHiding: true, animationHolder: "@Mom", monsterAnimHandDoor: "@Mom/Hand", roboteyeBack: "@Mom/EyeBack", followSoundHolder: "@Mom", musicHolder: "@Mom", roarSoundHolder: "@Mom", FootstepSoundHolder: "@Mom", BreathingSoundHolder: "@Mom"}
    children:
      - name: Hand
        components: [Animation: {playAutomatically: false}]
      - name: EyeBack
  - name: Music
    components:
      - AudioSource: {playOnAwake: false}
      - PlayMusic: {player: "@Player"}
  - name: Controller
    components:
      - WhenScenStarts: {}
      - PlayerDead: {gameController: "@Controller", gameOverText: "@Overlays/GameOver", momSound: "@Mom", momFootsteps: "@Mom"}
      - PlayAds: {blackScreen: "@Overlays/Black"}
  - name: Overlays
    components: [Canvas: {sortingOrder: 1}]
    children:
      - name: HealthBar
        components: [UiRect: {}, Slider: {minValue: 0, maxValue: 100}]
      - {name: Blood, components: [UiRect: {}, Image: {raycastTarget: false}]}
      - {name: Claws, components: [UiRect: {}, Image: {raycastTarget: false}]}
      - {name: Drain, components: [UiRect: {}, Image: {raycastTarget: false}]}
      - {name: GameOver, components: [UiRect: {}, Image: {raycastTarget: false}]}
      - {name: Black, active: false, components: [UiRect: {}, Image: {raycastTarget: false}]}
      - {name: Options, components: [UiRect: {}, Image: {}]}
      - {name: Garde, components: [UiRect: {}, Image: {}]}
)";
}

// These references only resolve when houseYaml is loaded with them, because @Ghost, @Mom, @Music,
// @Controller and @Overlays are declared there. Renaming an object in that text means renaming it
// here too.
constexpr const char* kHealthFields =
    R"(target: "@Ghost", monster: "@Mom", monsterHand: "@Mom/Hand", player: "@Player", playerHead: "@Player/Head/Main Camera", bloodScreen: "@Overlays/Blood", rivenScreen: "@Overlays/Claws", bloodScreenVelmora: "@Overlays/Drain", healthSlider: "@Overlays/HealthBar", stopWalk: "@Player/Head", animationHolder: "@Player/Head", joystickMovement: "@Canvas/Stick", swipeMovement: "@Canvas/LookPad", OptionButton: "@Overlays/Options", gardeDoorsButton: "@Overlays/Garde", playerGethit: player_hit, screenSoundHolder: "@Music", momAnimHolder: "@Mom", gameController: "@Controller")";

struct HealthRig {
    HealthRig() {
        // The three fragments go into a single load so that references can cross between them in
        // both directions: the player points at @Mom, and @Music points back at @Player.
        t.load("objects:" + test::playerYaml(1, kHealthFields) + test::interfaceYaml() +
               houseYaml());
        // The monster and the start-up stay still; only their state is read and written.
        t.get<AIfollow>("@Mom").setEnabled(false);
        t.get<WhenScenStarts>("@Controller").setEnabled(false);
        // One frame runs with both scripts already disabled, so each test starts after the
        // player's own start-up but before either of them has updated.
        t.step();
    }
    // The reference belongs to the engine held in this rig, so it must not outlive the rig.
    PlayerHealth& health() { return t.get<PlayerHealth>("@Player"); }
    Animation& head() { return t.get<Animation>("@Player/Head"); }

    TestEngine t;
};

// playerStopscript does not appear in kHealthFields, yet it must point at the main camera's
// CameraFollowExample once the first frame has run.
TEST(Health, StartsFullWithTheBarFullAndTheDrainOverlayClear) {
    HealthRig r;
    EXPECT_FLOAT_EQ(r.health().health, 100);
    EXPECT_FLOAT_EQ(r.t.get<Slider>("@Overlays/HealthBar").value(), 100);
    EXPECT_FLOAT_EQ(r.t.get<Image>("@Overlays/Drain").alpha(), 0);
    EXPECT_EQ(r.health().playerStopscript.get(),
              &r.t.get<CameraFollowExample>("@Player/Head/Main Camera"));
}

// Starting from 100, strikes of 10 use up the health at the tenth and strikes of 25 at the fourth.
// Strikes of 40 leave 60, then 20, and the third one would pass zero.
TEST(Health, StrikesKillAtTheTenthFourthOrThirdByDifficulty) {
    struct Case {
        float perStrike;
        int fatal;
    };
    for (Case c : {Case{10, 10}, Case{25, 4}, Case{40, 3}}) {
        SCOPED_TRACE(c.perStrike);
        // A new scene for each case, since a player killed in one case would already be dead in
        // the next.
        HealthRig fresh;
        PlayerHealth& h = fresh.health();
        h.differentHealtNumbers = c.perStrike;
        // The strikes land without a frame between them, so each call has to take off its own
        // share at once.
        for (int strike = 1; strike < c.fatal; ++strike) h.playerHit();
        fresh.t.step();
        EXPECT_FALSE(h.deadPlayer);
        EXPECT_GT(h.health, 0);
        h.playerHit();
        // playerHit sets the claw flag and the blood overlay itself, before any frame; deadPlayer
        // follows only in the next step.
        EXPECT_TRUE(h.playerRiven);
        EXPECT_TRUE(fresh.t.get<Image>("@Overlays/Blood").enabled());
        fresh.t.step();
        EXPECT_TRUE(h.deadPlayer);
        // For the 40 case this also checks the floor: 100 - 120 must end as 0, not -20.
        EXPECT_FLOAT_EQ(h.health, 0);
    }
}

// The flag is still up at 0.15 s and down at 0.25 s, which brackets the fifth of a second from
// both sides. Health stays at 90 afterwards, so clearing the flag gives nothing back.
TEST(Health, TheClawFlagClearsAFifthOfASecondAfterAStrike) {
    HealthRig r;
    r.health().differentHealtNumbers = 10;
    r.health().playerHit();
    r.t.stepSeconds(0.15f);
    EXPECT_TRUE(r.health().playerRiven);
    r.t.stepSeconds(0.1f);
    EXPECT_FALSE(r.health().playerRiven);
    EXPECT_FLOAT_EQ(r.health().health, 90);
}

// The drain rate is health per second: 100 / 5 gives 20 s or about 1200 frames, 100 / 10 gives 10
// s, and 100 / 20 gives 5 s or about 300 frames.
TEST(Health, DrainingFromFullLastsTwentyTenOrFiveSeconds) {
    for (float perSecond : {5.0f, 10.0f, 20.0f}) {
        SCOPED_TRACE(perSecond);
        HealthRig fresh;
        PlayerHealth& h = fresh.health();
        h.HealthDownSpeed = perSecond;
        int frames = 0;
        while (h.health > 0) {
            // Called once per frame, because one call takes off only a single frame's share of the
            // rate.
            h.HealthDecreaseBlood();
            fresh.t.step();
            ++frames;
        }
        // Frames are turned into seconds at 60 a second. The margin of a frame and a half allows
        // for rounding in the summed small subtractions.
        EXPECT_NEAR(frames / 60.0f, 100 / perSecond, 1.5f / 60);
        EXPECT_TRUE(h.deadPlayer);
        // Draining raises seeVelmora on the start-up script, whereas a strike leaves it false, as
        // the bar test below checks.
        EXPECT_TRUE(fresh.t.get<WhenScenStarts>("@Controller").seeVelmora);
        EXPECT_TRUE(fresh.t.get<Image>("@Overlays/Drain").enabled());
    }
}

// After one strike of 25 health is 75, but the bar keeps showing 100 until velmoraActive is set on
// the monster; the next frame then copies 75 to it.
TEST(Health, TheBarFollowsHealthOnlyWhileTheMonsterIsNear) {
    HealthRig r;
    r.health().differentHealtNumbers = 25;
    r.health().playerHit();
    r.t.step();
    Slider& bar = r.t.get<Slider>("@Overlays/HealthBar");
    EXPECT_FLOAT_EQ(bar.value(), 100);
    r.t.get<AIfollow>("@Mom").velmoraActive = true;
    r.t.step();
    EXPECT_FLOAT_EQ(bar.value(), 75);
    EXPECT_FALSE(r.t.get<WhenScenStarts>("@Controller").seeVelmora);
}

// Health is a plain field that accepts 150 when written, so the cap takes effect in the frame
// update and not at the assignment.
TEST(Health, APotionAboveFullIsCappedTheNextFrame) {
    HealthRig r;
    r.health().health = 150;
    r.t.step();
    EXPECT_FLOAT_EQ(r.health().health, 100);
}

TEST(Health, DeathStartsOnceAndFreezesPlayerMonsterAndControls) {
    HealthRig r;
    r.health().health = 0;
    r.t.step();
    r.t.stepSeconds(1);
    EXPECT_TRUE(r.health().playerIsDead);
    EXPECT_TRUE(r.head().isPlaying("PlayerDie"));
    EXPECT_FLOAT_EQ(r.head()["PlayerDie"].speed, 0.8f);
    // After the starting frame and one more second, a clip played at 0.8 speed stands at about 0.8
    // + 0.8 / 60 = 0.813 s. Restarting it each frame would hold the time near zero.
    EXPECT_NEAR(r.head()["PlayerDie"].time, 0.8f + 0.8f / 60, 0.02f)
        << "started once, not every frame";

    AIfollow& mom = r.t.get<AIfollow>("@Mom");
    EXPECT_TRUE(mom.PlayerDead);
    EXPECT_FALSE(mom.attackingPlayer);
    EXPECT_FALSE(r.t.object("@Mom/Hand").activeSelf());
    EXPECT_FALSE(r.t.object("@Ghost").activeSelf());

    const FPSControllerNEW& walk = r.t.get<FPSControllerNEW>("@Player");
    EXPECT_EQ(walk.forwardSpeed + walk.backwardSpeed + walk.sidestepSpeed, 0);
    EXPECT_FALSE(r.t.get<CameraFollowExample>("@Player/Head/Main Camera").enabled());
    for (const char* control :
         {"@Canvas/Stick", "@Canvas/LookPad", "@Overlays/Options", "@Overlays/Garde"}) {
        EXPECT_FALSE(r.t.object(control).activeSelf()) << control;
    }
    EXPECT_EQ(r.t.object("@Player/Head").tag(), "Untagged");
}

// The game-over image has to be opaque by 2.9 s, and the advert flow's startTimer must rise about
// 5.6 s after that. Both parts are added, so the 8.5 s count from the moment health was set to 0.
TEST(Health, TheMenuIsRequestedEightAndAHalfSecondsAfterHealthRanOut) {
    HealthRig r;
    r.health().health = 0;
    Image& gameOver = r.t.get<Image>("@Overlays/GameOver");
    EXPECT_FLOAT_EQ(gameOver.alpha(), 0);
    r.t.stepSeconds(2.9f);
    EXPECT_FLOAT_EQ(gameOver.alpha(), 1);
    const float rest =
        test::secondsUntil(r.t, [&] { return r.t.get<PlayAds>("@Controller").startTimer; });
    EXPECT_NEAR(2.9f + rest, 8.5f, 0.02f);
}

TEST(Health, FacingAGhostTurnsThenFreezesForTwoSeconds) {
    HealthRig r;
    r.t.object("@Ghost").transform().setPosition({10, 1.7f, 0});
    r.health().faceGhost();
    // Read before any step, so the turn must come from the faceGhost call itself.
    const float turned = r.t.object("@Player").transform().eulerAngles().y;
    EXPECT_GT(turned, 1);
    r.t.stepSeconds(0.55f);
    EXPECT_TRUE(r.health().seeVelmoraFreeze);
    // While seeVelmoraFreeze is set, a further call must leave the yaw exactly as it was. The flag
    // is up by 0.55 s and gone by 2.55 s.
    r.health().faceGhost();
    EXPECT_FLOAT_EQ(r.t.object("@Player").transform().eulerAngles().y, turned);
    r.t.stepSeconds(2);
    EXPECT_FALSE(r.health().seeVelmoraFreeze);
}

// The fade is linear: alpha is 1 at the call, 0.5 after 2 s and 0 after 4 s, a quarter per second.
TEST(playerRiven, ClawMarksFlashAndFadeOverFourSeconds) {
    TestEngine t;
    t.load(R"(
objects:
  - name: Canvas
    components: [Canvas: {}]
    children: [{name: Marks, components: [UiRect: {}, Image: {}, playerRiven: {rivMarks: "@Canvas/Marks"}]}]
)");
    t.step();
    Image& marks = t.get<Image>("@Canvas/Marks");
    EXPECT_FLOAT_EQ(marks.alpha(), 0);
    t.get<playerRiven>("@Canvas/Marks").playerGetRiven();
    EXPECT_NEAR(marks.alpha(), 1, 0.01f);
    t.stepSeconds(2);
    EXPECT_NEAR(marks.alpha(), 0.5f, 0.02f);
    // The extra 0.05 s is three frames of slack, so the fade has ended and alpha can be compared
    // with exactly 0.
    t.stepSeconds(2.05f);
    EXPECT_FLOAT_EQ(marks.alpha(), 0);
}

}  // namespace
}  // namespace velmora::game
