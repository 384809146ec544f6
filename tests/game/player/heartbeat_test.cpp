/*
 * Checks how scares speed up the heartbeat sound and how the pulse readout shows its number. Each
 * seeGhost call adds 0.3 to the pitch, which a timed sequence then lowers by 0.02 at a time until
 * it rests at 1.04. The Heart fixture keeps the audio source and the script on one object, so
 * tests can compare the script's pitch with the one actually played.
 */
#include "game/player/HeartBeat.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/ui.h"
#include "game/player/HeartBeatnumber.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

class Heart : public ::testing::Test {
  protected:
    void SetUp() override {
        t.load(R"(
objects:
  - name: Heart
    components:
      - AudioSource: {clip: heartbeat, loop: true}
      - HeartBeat: {}
)");
        t.step();
    }
    HeartBeat& heart() { return t.get<HeartBeat>("@Heart"); }
    float sourcePitch() { return t.get<AudioSource>("@Heart").pitch(); }
    TestEngine t;
};

TEST_F(Heart, WithoutAScareThePitchStaysAtOne) {
    t.stepSeconds(30);
    EXPECT_FLOAT_EQ(heart().pitch, 1);
    // No countdown may be running before the first scare.
    EXPECT_EQ(t.engine().runningSequences(), 0u);
}

TEST_F(Heart, OneScareRisesByThreeTenthsAndSettlesAtOnePointOFourAfterThirteenSteps) {
    heart().seeGhost();
    EXPECT_NEAR(sourcePitch(), 1.3f, 1e-5f);
    t.stepSeconds(3.1f);
    EXPECT_NEAR(heart().pitch, 1.28f, 1e-5f);
    // Each step is three seconds and a frame; the twelfth leaves 1.06.
    t.stepSeconds(35.8f);
    EXPECT_NEAR(heart().pitch, 1.06f, 1e-5f);
    t.stepSeconds(0.8f);
    EXPECT_NEAR(heart().pitch, 1.04f, 1e-5f);
    t.stepSeconds(30);
    EXPECT_NEAR(heart().pitch, 1.04f, 1e-5f);
    EXPECT_NEAR(sourcePitch(), 1.04f, 1e-5f);
}

// Both rises add up to 1.6 because no step falls within the first second. After 81 s, 26 steps
// have passed, giving 1.6 - 0.52 = 1.08, so the second scare must not start a second countdown
// beside the first.
TEST_F(Heart, TwoQuickScaresReachOnePointSixAndTakeTwentyEightSteps) {
    heart().seeGhost();
    t.stepSeconds(1);
    heart().seeGhost();
    EXPECT_NEAR(heart().pitch, 1.6f, 1e-5f);
    t.stepSeconds(80);
    EXPECT_NEAR(heart().pitch, 1.08f, 1e-4f);
    t.stepSeconds(4);
    EXPECT_NEAR(heart().pitch, 1.04f, 1e-4f);
    t.stepSeconds(10);
    EXPECT_NEAR(heart().pitch, 1.04f, 1e-4f);
}

// A low value such as 60.5 is shown for one frame before 75 replaces it, while 120 is left alone.
TEST(HeartBeatnumber, ShowsTheRateAndLiftsALowOneToSeventyFiveAfterOneFrame) {
    TestEngine t;
    t.load(R"(
objects:
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Rate
        components: [UiRect: {}, Text: {}, HeartBeatnumber: {heartBeatText: "@Canvas/Rate"}]
)");
    t.step();
    Text& text = t.get<Text>("@Canvas/Rate");
    EXPECT_EQ(text.text, "75");
    HeartBeatnumber& rate = t.get<HeartBeatnumber>("@Canvas/Rate");
    rate.heartBeat = 60.5f;
    t.step();
    EXPECT_EQ(text.text, "60.5");
    t.step();
    EXPECT_EQ(text.text, "75");
    rate.heartBeat = 120;
    t.step();
    EXPECT_EQ(text.text, "120");
}

}  // namespace
}  // namespace velmora::game
