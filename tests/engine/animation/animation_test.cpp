/*
 * Checks clip playback by counting frames: the engine steps 1/60 s at a time, and the tests look
 * just before and just after the frame where something should change. Clips are written as YAML in
 * the tests and go through the real parser. Most move the object along x or call a method of
 * EventCounter, so the position and the counters tell what the player did. The last test feeds the
 * parser bad text and checks the place it reports.
 */
#include "engine/animation.h"

#include <gtest/gtest.h>

#include "platform/animation/clip_file.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// Counts the animation events that reach it by name.
class EventCounter : public Component {
  public:
    int strikes = 0;
    int steps = 0;
    float lastArgument = 0;
    // Binds the names that a clip's events may call; the name in the clip must match the one here
    // exactly.
    void methods(Methods& m) override {
        m("HitP", [this] { ++strikes; });
        m("step", [this](float argument) {
            ++steps;
            lastArgument = argument;
        });
    }
};

// The file name given here is only a label for the parser's messages; no file is read.
std::shared_ptr<const AnimationClip> clipFrom(const std::string& yaml) {
    return std::make_shared<AnimationClip>(parseAnimationClip(yaml, "clip.yaml"));
}

// A clip that holds the object at x = `x` for `length` seconds.
std::shared_ptr<const AnimationClip> holdAt(const std::string& name, float x, float length,
                                            const char* wrap = "loop") {
    // A single key at time 0 gives the same pose throughout, so x tells which clip is playing, or
    // how two are mixed.
    return clipFrom("name: " + name + "\nlength: " + std::to_string(length) + "\nwrapMode: " +
                    wrap + "\ntracks:\n  - property: localPosition\n    keys: [{time: 0, value: [" +
                    std::to_string(x) + ", 0, 0]}]\n");
}

// One object carries both the player and the counter, so the events of its clips find their
// methods there.
class AnimationPlayer : public ::testing::Test {
  protected:
    AnimationPlayer() {
        engine.registry().add<EventCounter>("EventCounter");
        object = &engine.scene().createObject("Figure");
        player = &object->add<Animation>();
        counter = &object->add<EventCounter>();
    }
    float x() const { return object->transform().localPosition().x; }

    TestEngine engine;
    GameObject* object = nullptr;
    Animation* player = nullptr;
    EventCounter* counter = nullptr;
};

TEST_F(AnimationPlayer, CrossFadeBlendsByWeightAndHandsOverByTheEndOfTheFade) {
    player->addClip(holdAt("walk", 0, 1));
    player->addClip(holdAt("attack", 1, 1));
    player->play("walk");
    engine.step(2);
    player->crossFade("attack");  // 0.3 s
    // The fade takes 18 frames. After 9 both clips weigh one half, and since walk holds x at 0 and
    // attack at 1, x equals the weight of attack: 0.5.
    engine.step(9);
    EXPECT_TRUE(player->isPlaying("walk"));
    EXPECT_TRUE(player->isPlaying("attack"));
    EXPECT_NEAR((*player)["attack"].weight, 0.5f, 1e-3f);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    engine.step(9);
    EXPECT_FALSE(player->isPlaying("walk"));
    EXPECT_TRUE(player->isPlaying("attack"));
    EXPECT_NEAR(x(), 1.0f, 1e-5f);
}

TEST_F(AnimationPlayer, AOnceClipStopsPlayingAtItsLengthDividedByItsSpeed) {
    struct Case {
        float length, speed;
        int frames;  // length / speed in 1/60 s frames
    };
    // For example, 1.2 s at speed 1.5 lasts 0.8 s, which is 48 frames.
    for (const Case c :
         {Case{1, 1, 60}, Case{1, 2, 30}, Case{0.5f, 0.5f, 60}, Case{1.2f, 1.5f, 48}}) {
        SCOPED_TRACE(::testing::Message() << c.length << " s at speed " << c.speed);
        // Each case adds its clip under the same name, so it must take the place of the one
        // before. No wrapMode is given, and the clip is expected to play once.
        player->addClip(clipFrom("name: strike\nlength: " + std::to_string(c.length) +
                                 "\ntracks:\n  - property: localPosition\n    keys:\n"
                                 "      - {time: 0, value: [0, 0, 0]}\n"
                                 "      - {time: " +
                                 std::to_string(c.length) + ", value: [2, 0, 0]}\n"));
        (*player)["strike"].speed = c.speed;
        player->play("strike");
        // Stops one frame short of the end, so that the single step below is the one that finishes
        // the clip.
        engine.step(c.frames - 1);
        EXPECT_TRUE(player->isPlaying("strike"));
        engine.step();
        EXPECT_FALSE(player->isPlaying("strike"));
        EXPECT_NEAR(x(), 2.0f, 1e-5f) << "a finished clip leaves its last pose";
    }
}

TEST_F(AnimationPlayer, AnEventCallsItsBoundMethodOncePerPass) {
    player->addClip(clipFrom(R"(
name: attack
length: 1
wrapMode: loop
events: [{time: 0.6, function: HitP}]
)"));
    player->play("attack");
    // The event at 0.6 s falls on frame 36. After 35 frames it has not come, after 37 it has come
    // once, and after 157 (about 2.62 s) it has come at 0.6, 1.6 and 2.6 s.
    engine.step(35);
    EXPECT_EQ(counter->strikes, 0);
    engine.step(2);
    EXPECT_EQ(counter->strikes, 1);
    engine.step(120);
    EXPECT_EQ(counter->strikes, 3);

    // Played faster, the strike comes sooner; a frame longer than the clip still
    // strikes once per pass.
    player->stop();
    (*player)["attack"].speed = 2;
    player->play("attack");
    // At double speed the event comes after 0.3 s, or 18 frames, so 19 are past it.
    engine.step(19);
    EXPECT_EQ(counter->strikes, 4);
    // One frame of 1.2 s moves the clip 2.4 s, from about 0.63 to 3.03, and so over the events of
    // two more passes.
    engine.step(1, 1.2f);
    EXPECT_EQ(counter->strikes, 6);
}

TEST_F(AnimationPlayer, AnEventAtTheStartFiresOnPlayAndPassesItsArgument) {
    player->addClip(clipFrom(R"(
name: bob
length: 0.5
events: [{time: 0, function: step, argument: 2.5}]
)"));
    player->play("bob");
    // An event at 0 has no earlier moment to be crossed from, yet the first step must call it.
    engine.step();
    EXPECT_EQ(counter->steps, 1);
    EXPECT_FLOAT_EQ(counter->lastArgument, 2.5f);
}

TEST_F(AnimationPlayer, PlayQueuedStartsWhenTheClipsNowPlayingHaveEnded) {
    player->addClip(holdAt("attack", 1, 0.5f, "once"));
    player->addClip(holdAt("idle", 3, 1));
    player->play("attack");
    player->playQueued("attack");
    player->playQueued("idle");
    // The first attack lasts 30 frames. At 29 both queued clips still wait; at 30 the second
    // attack takes over, and at 60 idle does.
    engine.step(29);
    EXPECT_TRUE(player->isPlaying("attack"));
    EXPECT_EQ(player->queued().size(), 2u);
    engine.step();
    EXPECT_TRUE(player->isPlaying("attack")) << "the queued copy starts as the first ends";
    EXPECT_FALSE(player->isPlaying("idle"));
    engine.step(30);
    EXPECT_TRUE(player->isPlaying("idle"));
    EXPECT_FALSE(player->isPlaying("attack"));
    // Idle has started by now; one more step lets its pose reach the object.
    engine.step();
    EXPECT_FLOAT_EQ(x(), 3);
}

TEST_F(AnimationPlayer, PlayKeepsAPlayingClipGoingAndRestartsAStoppedOne) {
    player->addClip(holdAt("walk", 0, 1));
    player->addClip(holdAt("idle", 0, 1));
    player->play("walk");
    engine.step(30);
    // Had this restarted the clip, its time would be 0 and not the 0.5 s of the 30 frames played.
    player->play("walk");
    EXPECT_NEAR((*player)["walk"].time, 0.5f, 1e-4f);
    player->play("idle");
    EXPECT_FALSE(player->isPlaying("walk")) << "play stops the other clips of the layer";
    player->play("walk");
    EXPECT_EQ((*player)["walk"].time, 0);
    player->rewind("walk");
    engine.step(6);
    EXPECT_NEAR((*player)["walk"].time, 0.1f, 1e-4f);
    // An unknown name throws when a clip's state is asked for, but play only returns false.
    EXPECT_THROW((*player)["run"], MissingReference);
    EXPECT_FALSE(player->play("run"));
}

TEST_F(AnimationPlayer, AMissingChildOrMethodIsReportedOnceAndTheClipPlaysOn) {
    // Arm exists and Leg does not, so the Arm track shows that a missing child does not hold up
    // the tracks after it.
    engine.scene().createObject("Arm", &object->transform());
    player->addClip(clipFrom(R"(
name: broken
length: 0.25
wrapMode: loop
tracks:
  - {path: Leg, property: localScale, keys: [{time: 0, value: [2, 2, 2]}]}
  - {path: Arm, property: active, keys: [{time: 0, value: false}]}
events: [{time: 0.1, function: noSuchMethod}]
)"));
    player->play("broken");
    // Four passes of the 0.25 s clip, so a report on each pass would be counted more than once
    // below.
    engine.stepSeconds(1);
    EXPECT_TRUE(player->isPlaying("broken"));
    EXPECT_FALSE(engine.scene().findPath("@Figure/Arm")->activeSelf());
    auto count = [&](const std::string& fragment) {
        return std::count_if(
            engine.log().lines().begin(), engine.log().lines().end(),
            [&](const Log::Line& l) { return l.text.find(fragment) != std::string::npos; });
    };
    EXPECT_EQ(count("'Leg'"), 1);
    EXPECT_EQ(count("noSuchMethod"), 1);
}

TEST(AnimationScene, TheHeadBobAssetPlaysByItselfAndCallsStepTwiceACycle) {
    TestEngine engine;
    engine.registry().add<EventCounter>("EventCounter");
    // Nothing here calls play: the component is given its clip in the scene and has to start it.
    engine.load(R"(
objects:
  - name: HeadBob
    components:
      - Animation: {clip: HeadBobAnimation}
      - EventCounter: {}
)");
    engine.stepSeconds(2.0f);
    EXPECT_EQ(engine.get<EventCounter>("@HeadBob").steps, 4);
    EXPECT_TRUE(engine.get<Animation>("@HeadBob").isPlaying("HeadBobAnimation"));
}

TEST(AnimationClipFile, ABadClipIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message begins with file, line and column. In the first, "wrapMode: " takes ten
    // columns, so the bad value stands at 2:11; a missing key has no place of its own and is
    // reported at 1:1.
    const Case cases[] = {
        {"length: 1\nwrapMode: pingpong\n", "clip.yaml:2:11: 'pingpong' is none of"},
        {"name: x\n", "clip.yaml:1:1: missing 'length'"},
        {"length: 1\ntracks:\n  - {property: colour, keys: [{time: 0, value: [0, 0, 0]}]}\n",
         "clip.yaml:3:16: 'colour' is none of"},
        {"length: 1\ntracks:\n  - {property: localScale, keys: [{time: 0, value: [1, 1]}]}\n",
         "clip.yaml:3:52: expected [x, y, z]"},
        {"length: 1\nevents: [{time: 2, function: step}]\n", "clip.yaml:2:17: event time outside"},
        {"length: 1\nspeed: 2\n", "clip.yaml:2:1: unknown key 'speed'"},
    };
    for (const Case& c : cases) {
        try {
            parseAnimationClip(c.text, "clip.yaml");
            // Reached only when the parser throws nothing. An exception other than AssetError is
            // not caught here and fails the test too.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace velmora
