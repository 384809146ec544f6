/*
 * Checks two ways the light can fail. The flicker tests run a lone torch under chosen seeds and
 * read its intensity frame by frame, since the timing and the pattern vary with the random draw.
 * The LightFailure tests place the player inside a trigger and follow the freeze, the ambient
 * colours and the face until everything is given back. The reduceFlashing option is static and so
 * shared by every torch in the process.
 */
#include <gtest/gtest.h>

#include "engine/render.h"
#include "game/menus/ComfortOptions.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/FlashlightBasicFlicker.h"
#include "game/player/FlashlightOff.h"
#include "tests/game/player/player_rig.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The starting intensity of 1 is the resting level: the tests take any other value as the start of
// a flicker.
constexpr const char* kTorch = R"(
objects:
  - name: Torch
    components:
      - Light: {type: 2, intensity: 1}
      - FlashlightBasicFlicker: {}
)";

// The seed has to be in the options before the engine is built. The engine is returned as a
// temporary, so it is constructed directly in the caller's variable.
testing::TestEngine torchWithSeed(std::uint64_t seed) {
    RunOptions options = testing::headlessOptions();
    options.seed = seed;
    return TestEngine(options);
}

TEST(FlashlightBasicFlicker, WaitsFortyToEightySecondsBetweenFlickers) {
    TestEngine t;
    t.load(kTorch);
    t.step();
    const Light& light = t.get<Light>("@Torch");
    const FlashlightBasicFlicker& flicker = t.get<FlashlightBasicFlicker>("@Torch");
    float firstChange = -1;
    // No limit between 40 and 80 equals -1, so the limit found on the first frame counts as a
    // draw.
    float lastMax = -1;
    int draws = 0;
    for (int frame = 1; frame <= 600 * 60; ++frame) {
        t.step();
        if (firstChange < 0 && light.intensity != 1) firstChange = frame / 60.0f;
        if (flicker.timerMax != lastMax) {
            EXPECT_GE(flicker.timerMax, 40);
            EXPECT_LE(flicker.timerMax, 80);
            lastMax = flicker.timerMax;
            ++draws;
        }
        // The timer is compared once a frame, so it may run past its limit by up to one frame.
        EXPECT_LE(flicker.timer, 80 + 1.0f / 60);
    }
    EXPECT_GE(firstChange, 40);
    // Even if each wait lasted the full 80 seconds, 600 / 80 leaves room for seven whole waits.
    EXPECT_GE(draws, 7);
}

TEST(FlashlightBasicFlicker, TheFadeTakesFiftyOneFramesFromFullThenBlinksBackOn) {
    // Seeds differ in which pattern comes first; take the first seed that fades.
    for (std::uint64_t seed = 1; seed < 100; ++seed) {
        TestEngine t(torchWithSeed(seed));
        t.load(kTorch);
        const Light& light = t.get<Light>("@Torch");
        while (light.intensity == 1) t.step();
        // The fade is recognised by its first step, from 1 to 0.98. Any other first value belongs
        // to a different pattern, and the next seed is tried.
        if (light.intensity != 0.98f) continue;
        // The 51st step reaches 0 and the blinking starts at once with "on".
        int frames = 1;
        // The step to 0.98 was frame 1, so the check inside holds the light above 0 up to and
        // including frame 50.
        while (light.intensity != 1) {
            EXPECT_GT(light.intensity, 0);
            t.step();
            ++frames;
        }
        EXPECT_EQ(frames, 51);
        t.stepSeconds(0.1f);
        EXPECT_FLOAT_EQ(light.intensity, 0);
        t.stepSeconds(0.6f);
        EXPECT_FLOAT_EQ(light.intensity, 1);
        return;
    }
    FAIL() << "no seed started with the fade";
}

// The most times the torch went dark (from above half its light to below) within any one
// second of ten minutes, over seeds that play each flicker pattern.
int mostDarkeningsInASecond() {
    int most = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        TestEngine t(torchWithSeed(seed));
        t.load(kTorch);
        const Light& light = t.get<Light>("@Torch");
        // Frame numbers of the darkenings in the last second, oldest first.
        std::vector<int> darkenings;
        bool lit = true;
        for (int frame = 0; frame < 600 * 60; ++frame) {
            t.step();
            // Only the crossing counts: a fall from 0.6 to 0.4 to 0.2 adds one entry, because lit
            // is already false at the third value.
            if (lit && light.intensity < 0.5f) darkenings.push_back(frame);
            lit = light.intensity >= 0.5f;
            // Keeps a window of 60 frames: at frame 100 an entry from frame 40 is dropped and one
            // from 41 stays.
            while (!darkenings.empty() && darkenings.front() <= frame - 60)
                darkenings.erase(darkenings.begin());
            most = std::max(most, static_cast<int>(darkenings.size()));
        }
    }
    return most;
}

TEST(FlashlightBasicFlicker, ReducedFlashingKeepsItUnderThreeFlashesASecond) {
    // The control run: unless the normal flicker reaches three, a low count with the option on
    // would prove nothing.
    EXPECT_GE(mostDarkeningsInASecond(), 3) << "as made, the flicker is faster";
    ComfortOptions::reduceFlashing = true;
    const int reduced = mostDarkeningsInASecond();
    // Put back at once, as the static value would otherwise carry over into later tests.
    ComfortOptions::reduceFlashing = false;
    EXPECT_LT(reduced, 3);
}

class LightFailure : public ::testing::Test {
  protected:
    void SetUp() override {
        // The player stands inside the trigger, so it fires at the first physics step.
        t.load("objects:" + test::playerYaml() + test::interfaceYaml() + R"(
  - name: Sounds
    components:
      - AudioSource: {playOnAwake: false}
      - Footsteps: {headBob: "@Player/Head"}
      - PlaySounds: {}
  - name: Sun
    components: [Light: {type: 0}]
  - name: Face
    active: false
  - name: Trigger
    components:
      - BoxCollider: {isTrigger: true, size: [2, 3, 2]}
      - FlashlightOff: {soundHolder: "@Sounds", stopMovement: "@Player", touchArea: "@Canvas/LookPad", animationHolder: "@Player/Head", face: "@Face", directionalLight: "@Sun"}
)");
    }
    bool frozen() { return !t.get<FPSControllerNEW>("@Player").enabled(); }
    Color ambient() { return t.engine().render().ambientLight(); }

    TestEngine t;
};

TEST_F(LightFailure, FreezesTheDarkForEightAndAHalfSecondsThenReleasesAndGoes) {
    // Stops at the first frozen frame, so the waits below are measured from the freeze: 0.35,
    // 4.35, 5.55, 8.45 and 8.55 seconds. The last two bracket the release at 8.5.
    for (int frame = 0; frame < 3 && !frozen(); ++frame) t.step();
    ASSERT_TRUE(frozen());
    EXPECT_FALSE(t.object("@Canvas/LookPad").activeSelf());
    EXPECT_FALSE(t.object("@Sun").activeSelf());
    EXPECT_EQ(ambient(), (Color{0.29f, 0.33f, 0.38f, 1}));
    t.stepSeconds(0.35f);
    EXPECT_EQ(ambient(), (Color{0, 0, 0, 1}));
    t.stepSeconds(4);
    EXPECT_EQ(ambient(), (Color{0.74f, 0.87f, 1, 1}));
    EXPECT_FALSE(t.object("@Face").activeSelf());
    t.stepSeconds(1.2f);
    EXPECT_TRUE(t.object("@Face").activeSelf());
    t.stepSeconds(2.9f);
    EXPECT_TRUE(frozen());
    t.stepSeconds(0.1f);
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(t.object("@Face").activeSelf());
    EXPECT_TRUE(t.object("@Sun").activeSelf());
    EXPECT_TRUE(t.object("@Canvas/LookPad").activeSelf());
    EXPECT_FALSE(t.scene().findPath("@Trigger"));
}

TEST_F(LightFailure, OnlyThePlayerSetsItOff) {
    // The player still stands inside the trigger, so the tag is all that differs from the test
    // above.
    t.object("@Player").setTag("Untagged");
    t.stepSeconds(1);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(t.object("@Sun").activeSelf());
}

}  // namespace
}  // namespace velmora::game
