/*
 * Plays the game scene through simulated fingers and keys and measures what becomes of the player:
 * distance walked, degrees turned, and whether his controller is enabled. Each test starts two
 * frames into a freshly loaded scene. Time moves forward only through the steps a test asks for,
 * so an input takes effect in the step that follows it. Death is brought about by calling the
 * monster's hit check directly, without waiting for her to arrive.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "game/monster/AIfollow.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/PlayerHealth.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The player in the real game scene: the stick, the look pad, the light failure at the
// kitchen door, and death by the monster's strikes.
class PlayerInScen : public ::testing::Test {
  protected:
    static constexpr Vec2 kStick{190, 190};

    void SetUp() override {
        t.loadScene("Scen");
        t.step(2);
    }

    Transform& body() { return t.object("@Player").transform(); }
    // A disabled controller is the sign of being frozen, both in the light failure and on death.
    bool frozen() { return !t.get<FPSControllerNEW>("@Player").enabled(); }
    // Puts finger 0 down on the stick, then drags it, with a frame after each so that the press is
    // seen before the move. The finger stays down, so the walk goes on until the caller lifts it.
    void pushStick(Vec2 pixels) {
        t.engine().input().pointerDown(0, kStick);
        t.step();
        t.engine().input().pointerMove(0, kStick + pixels);
        t.step();
    }

    TestEngine t;
};

TEST_F(PlayerInScen, TheStickWalksAndThePadLooks) {
    const Vec3 start = body().position();
    pushStick({0, 240});
    t.stepSeconds(1);
    // One second of walking covers 4 units; the tolerance takes in the extra frame of the push.
    EXPECT_NEAR(glm::distance(body().position(), start), 4, 0.15f);
    EXPECT_NEAR(body().position().y, start.y, 0.01f);
    EXPECT_TRUE(t.get<Animation>("@Player/Head").isPlaying("HeadBobAnimation"));
    EXPECT_FALSE(t.get<AudioSource>("@Player/Head").oneShots().empty()) << "a footstep";
    t.engine().input().pointerUp(0, kStick);

    const float yaw = body().eulerAngles().y;
    Input& input = t.engine().input();
    input.pointerDown(1, {900, 360});
    t.step();
    // Fifteen moves of 10 pixels lead from 900 to 1050. Finger 1 is used, apart from the stick's
    // finger 0.
    for (int frame = 0; frame < 15; ++frame) {
        input.pointerMove(1, {900 + 10.0f * (frame + 1), 360});
        t.step();
    }
    input.pointerUp(1, {1050, 360});
    t.step();
    // 150 pixels on a pad of 4000 units a second for a full axis: 150 / 4000 x 750 degrees.
    EXPECT_NEAR(body().eulerAngles().y - yaw, 28.1f, 0.5f);
}

TEST_F(PlayerInScen, OnADesktopTheKeysPressTheStick) {
    const Vec3 start = body().position();
    t.engine().input().keyDown('w');
    t.step(2);
    t.stepSeconds(1);
    EXPECT_NEAR(glm::distance(body().position(), start), 4, 0.15f);
    t.engine().input().keyUp('w');
    // Two frames let the release take effect before the resting place is noted.
    t.step(2);
    const Vec3 stopped = body().position();
    t.stepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(body().position(), stopped), 0, 1e-3f);
}

TEST_F(PlayerInScen, TheLightFailsAtTheKitchenDoorAndGivesThePlayerBackAfterEightAndAHalf) {
    pushStick({0, 240});
    // Walks until the controller is switched off, giving up after 600 frames.
    int frames = 0;
    while (!frozen() && frames++ < 600) t.step();
    ASSERT_TRUE(frozen());
    EXPECT_FALSE(t.object("@House/Lights").activeSelf());
    t.engine().input().pointerUp(0, kStick);
    // 8.4 seconds and then 0.15 more bracket the 8.5 at which control returns: still frozen
    // before, free at 8.55.
    t.stepSeconds(8.4f);
    EXPECT_TRUE(frozen());
    t.stepSeconds(0.15f);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(t.object("@House/Lights").activeSelf());
    EXPECT_FALSE(t.scene().findPath("@FlashlightOffTrigger"));
}

TEST_F(PlayerInScen, FourStrikesKillAndTheGameOverTextComesUp) {
    PlayerHealth& health = t.get<PlayerHealth>("@Player");
    AIfollow& mom = t.get<AIfollow>("@Mom");
    Graphic& gameOver = t.get<Graphic>("@Interface/GameOverText");
    EXPECT_FLOAT_EQ(gameOver.alpha(), 0) << "hidden until the game is lost";
    // At 25 a strike, the four take 100 together.
    health.differentHealtNumbers = 25;
    for (int strike = 0; strike < 4; ++strike) {
        // Raised again before each call, so each strike counts even if the one before lowered the
        // flag.
        mom.attackingPlayer = true;
        mom.checkHitPlayer();
    }
    t.step();
    EXPECT_TRUE(health.deadPlayer);
    EXPECT_TRUE(frozen() || t.get<FPSControllerNEW>("@Player").forwardSpeed == 0);
    EXPECT_FALSE(t.get<CameraFollowExample>("@Player/Head/Main Camera").enabled());
    EXPECT_FALSE(t.object("@Interface/Joystick").activeSelf());
    t.stepSeconds(3);
    EXPECT_FLOAT_EQ(gameOver.alpha(), 1);
}

}  // namespace
}  // namespace velmora::game
