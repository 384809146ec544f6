/*
 * Checks the player's simpler health: steady drain, recovery, single blows and the death sequence.
 * No stalker runs here; the tests call DecreaseHealth and IncreaseHealth themselves, once after
 * each engine frame, and so decide exactly how long an attack lasts. The blood overlay's alpha
 * serves as a second reading of the health lost. Death is followed through the objects it shows,
 * hides or disables, up to the change of scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/PlayerHealthOwn.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The player with the simpler health and everything its death sequence touches.
std::string playerYaml(float health, const std::string& extraObjects = "") {
    // The health value is spliced into the middle of the YAML. Extra objects go on the end, so
    // they must begin on a new line with the same indentation as the other list entries.
    return R"(
objects:
  - {name: Ghost, position: [4, 1.6, 3]}
  - name: Main Camera
    tag: MainCamera
    position: [0, 1.6, 0]
    components: [Camera: {}]
  - name: Music
    components: [AudioSource: {clip: background_music, loop: true}, PlayMusic: {}]
  - name: Wraith
    components: [Animation: {clips: [Attack], playAutomatically: false}]
  - {name: WraithOver, active: false}
  - {name: Blood, components: [MeshRenderer: {}]}
  - {name: Black, active: false}
  - {name: GameOver, active: false}
  - name: Options
  - name: LookPad
  - name: Player
    tag: Player
    components:
      - CharacterController: {}
      - FPSControllerNEW: {}
      - Animation: {clips: [PlayerDies], playAutomatically: false}
      - PlayerHealthOwn:
          health: )" +
           std::to_string(health) + R"(
          staticRenderer: "@Blood"
          gameOver: "@GameOver"
          BlackScreen: "@Black"
          stopMovement: "@Player"
          touchArea: "@LookPad"
          target: "@Ghost"
          screenSoundHolder: "@Music"
          stopWraith: "@Wraith"
          velmoraAnim: "@Wraith"
          playerDieAnim: "@Player"
          velmoraOverPlayer: "@WraithOver"
          optionButton: "@Options"
)" + extraObjects;
}

class HealthOwn : public ::testing::Test {
  protected:
    void load(float health, const std::string& extraObjects = "") {
        e.load(playerYaml(health, extraObjects));
        // One frame runs before a test changes any field, so the components start with the values
        // from the YAML.
        e.step();
    }
    PlayerHealthOwn& health() { return e.get<PlayerHealthOwn>("@Player"); }
    float bloodAlpha() { return e.get<MeshRenderer>("@Blood").material.color.a; }
    bool active(const std::string& path) { return e.object(path).activeSelf(); }
    // The stalker's attack or her pause, one frame of it per engine frame.
    void attackFor(float seconds) {
        // A duration of kFrame gives exactly one call. Over longer spans rounding in the sum may
        // add a call, which at 20 a second is a third of a point and within the tolerances used
        // below.
        for (float t = 0; t < seconds; t += kFrame) frameOf(&PlayerHealthOwn::DecreaseHealth);
    }
    void recoverFor(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) frameOf(&PlayerHealthOwn::IncreaseHealth);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    TestEngine e;

  private:
    void frameOf(void (PlayerHealthOwn::*routine)()) {
        // The frame comes first, so each call of the routine follows a fresh step of exactly
        // kFrame.
        e.step(1, kFrame);
        (health().*routine)();
    }
};

TEST_F(HealthOwn, AnUninterruptedAttackAtTwentyASecondKillsInFiveSeconds) {
    load(100);
    health().healthDecayRate = 20;
    attackFor(2.5f);
    // 20 a second for 2.5 seconds takes 50 of the 100 points, and half the health lost shows as an
    // alpha of 0.5.
    EXPECT_NEAR(health().health, 50, 0.5f);
    EXPECT_NEAR(bloodAlpha(), 0.5f, 0.01f);
    EXPECT_TRUE(e.get<Animation>("@Wraith").isPlaying("Attack"));
    EXPECT_FLOAT_EQ(e.get<Animation>("@Wraith")["Attack"].speed, 0.5f);
    float attacked = 2.5f;
    // The limit of 6 seconds ends the loop if death never comes, and the check on the time then
    // fails.
    while (!health().dead && attacked < 6) {
        attackFor(kFrame);
        attacked += kFrame;
    }
    EXPECT_NEAR(attacked, 5, 1.5f * kFrame);
    // An exact 0, although the drain moves in fractions of a point: health must stop at 0 and not
    // end slightly below it.
    EXPECT_EQ(health().health, 0);
    EXPECT_FALSE(e.get<FPSControllerNEW>("@Player").enabled());
    EXPECT_FALSE(active("@LookPad"));
    EXPECT_TRUE(e.get<Animation>("@Player").isPlaying("PlayerDies"));
}

TEST_F(HealthOwn, RecoveryNeverRisesAboveTheHealthAtStart) {
    load(80);
    health().healthDecayRate = 20;
    attackFor(1);
    EXPECT_NEAR(health().health, 60, 0.5f);
    recoverFor(3);
    EXPECT_EQ(health().health, 80);
    // Worked out before the cap, from just above the start value.
    EXPECT_LE(bloodAlpha(), 0);
    EXPECT_FALSE(health().dead);
}

// A hunter's blow takes strikeDamage at once, shows in the blood and kills at 0; once he
// is dead, further blows change nothing.
TEST_F(HealthOwn, AHuntersBlowTakesItsDamageAtOnceAndTheFourthKillsAt25) {
    load(100);
    health().strikeDamage = 25;
    health().playerHit();
    EXPECT_EQ(health().health, 75);
    // 25 of 100 points lost gives an alpha of 0.25. The next two blows leave 50 and 25, so he is
    // still alive before the fourth.
    EXPECT_NEAR(bloodAlpha(), 0.25f, 1e-6f);
    health().playerHit();
    health().playerHit();
    EXPECT_FALSE(health().dead);
    health().playerHit();
    EXPECT_TRUE(health().dead);
    EXPECT_EQ(health().health, 0);
    EXPECT_FALSE(e.get<FPSControllerNEW>("@Player").enabled());
    health().playerHit();
    EXPECT_EQ(health().health, 0);
    EXPECT_NEAR(bloodAlpha(), 1, 1e-6f);
}

TEST_F(HealthOwn, TheScenesOwnBloodOverlayReplacesTheEditorOne) {
    load(100, R"(
  - {name: ScreenEffectBlood, components: [MeshRenderer: {}]}
)");
    // 50 a second for one second takes half the health, so the overlay found in the scene should
    // show 0.5 even though staticRenderer names the other one.
    health().healthDecayRate = 50;
    attackFor(1);
    EXPECT_NEAR(e.get<MeshRenderer>("@ScreenEffectBlood").material.color.a, 0.5f, 0.01f);
    EXPECT_EQ(bloodAlpha(), 1);  // untouched since the editor set it
}

TEST_F(HealthOwn, FacingTheGhostTurnsTheBodyFromTheMiddleOfTheViewTowardsHer) {
    load(100);
    // The turn is given 30 frames to settle; only the final direction is checked.
    for (int frame = 0; frame < 30; ++frame) {
        e.step(1, kFrame);
        health().faceGhost();
    }
    // The middle of the view lies on the camera's near plane, 0.3 ahead of it.
    const Vec3 towardsHer = glm::normalize(Vec3{4, 1.6f, 3} - Vec3{0, 1.6f, 0.3f});
    // The expected direction is (4, 0, 2.7) normalised, about (0.829, 0, 0.559). Measured from the
    // camera itself it would be (0.8, 0, 0.6), far outside the tolerance. The camera is not a
    // child of the player, so turning the body leaves the view where it was.
    const Vec3 facing = e.object("@Player").transform().forward();
    EXPECT_NEAR(facing.x, towardsHer.x, 1e-3f);
    EXPECT_NEAR(facing.y, towardsHer.y, 1e-3f);
    EXPECT_NEAR(facing.z, towardsHer.z, 1e-3f);
}

TEST_F(HealthOwn, DeathShowsHerOverThePlayerThenTheBlackScreenAndTheMenuAfterElevenSeconds) {
    load(1);
    health().healthDecayRate = 120;
    // One frame at 120 a second takes 2 points, more than the single point he has, so this one
    // call kills him and the waits below count from death.
    attackFor(kFrame);
    ASSERT_TRUE(health().dead);
    e.stepSeconds(1.7f);
    EXPECT_TRUE(active("@Wraith"));
    e.stepSeconds(0.2f);
    EXPECT_FALSE(active("@Wraith"));
    EXPECT_TRUE(active("@WraithOver"));
    EXPECT_FALSE(active("@Black"));
    // 4.3 seconds after death, from 1.7 + 0.2 + 2.4.
    e.stepSeconds(2.4f);
    EXPECT_TRUE(active("@Black"));
    EXPECT_TRUE(active("@GameOver"));
    EXPECT_FALSE(active("@Options"));
    EXPECT_FALSE(e.get<AudioSource>("@Music").isPlaying());
    // Further attack frames after death change nothing about the outcome.
    attackFor(0.5f);
    // The attack frames above also moved the clock on by about half a second, so this wait ends
    // near 11.1 seconds and the next near 11.4, with the menu due in between.
    e.stepSeconds(6.3f);
    EXPECT_NE(e.engine().scenes().activeName(), "Menu");
    e.stepSeconds(0.3f);
    EXPECT_EQ(e.engine().scenes().activeName(), "Menu");
}

}  // namespace
}  // namespace velmora::game
