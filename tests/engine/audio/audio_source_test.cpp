/*
 * Steps a test engine through a known number of frames and checks what AudioSource reports about
 * itself: volume, play state, position and running one-shots. The fixture puts synthesised tones
 * of round lengths on sources, so the expected position is the frame count over 60. Nothing here
 * listens to the mix; the tests rest on the clock that moves the sources. Global pause and time
 * scale are set on the engine, the rest on the source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// A mono tone of `seconds`, so that lengths in the tests are round figures.
Asset<AudioClip> tone(const std::string& name, float seconds, float hz = 440) {
    // Only the rate and the samples are set, so the channel count is the clip's default. At 48000
    // samples a second, 0.25 s gives 12000 samples, and the sine peaks at 12000, well inside the
    // 16-bit range.
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 48000;
    const int frames = int(seconds * 48000);
    for (int i = 0; i < frames; ++i) {
        clip->samples().push_back(std::int16_t(12000 * std::sin(2 * 3.14159265f * hz * i / 48000)));
    }
    return Asset<AudioClip>(clip, name);
}

class Sources : public ::testing::Test {
  protected:
    // The clip is assigned after the component has been added, and the source stays still until a
    // test calls play(). The one-shot test relies on that when it expects isPlaying() to be false.
    AudioSource& sourceWith(const Asset<AudioClip>& clip) {
        AudioSource& s = engine.scene().createObject("Speaker").add<AudioSource>();
        s.clip = clip;
        return s;
    }
    TestEngine engine;
};

TEST_F(Sources, VolumeIsAlwaysWithinZeroAndOne) {
    struct Case {
        float set, read;
    };
    AudioSource& s = sourceWith(tone("a", 1));
    // NaN compares false with every number, so a clamp built from plain comparisons could let it
    // through; here it has to read back as 0.
    for (const Case c : {Case{-0.5f, 0}, Case{0.3f, 0.3f}, Case{1.7f, 1},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        s.setVolume(c.set);
        EXPECT_FLOAT_EQ(s.volume(), c.read) << "set " << c.set;
    }
    // The steps go 0.05, 0.03, 0.01 and then -0.01, which is held at 0.
    s.setVolume(0.05f);
    for (int i = 0; i < 3; ++i) s.setVolume(s.volume() - 0.02f);
    EXPECT_FLOAT_EQ(s.volume(), 0) << "a fade below 0 stops at 0";

    // A volume from a scene file has to obey the same range as setVolume, so 3 reads back as 1.
    engine.load(
        "objects: [{name: Loud, components: [AudioSource: {volume: 3, playOnAwake: false}]}]");
    EXPECT_FLOAT_EQ(engine.get<AudioSource>("@Loud").volume(), 1);
}

TEST_F(Sources, ANonLoopingClipStopsPlayingAtItsLengthOverThePitch) {
    struct Case {
        float pitch;
        int frames;  // 0.5 s / pitch in 1/60 s frames
    };
    AudioSource& s = sourceWith(tone("half", 0.5f));
    // At pitch 2 the half second lasts 0.25 s, which is 15 frames: still playing after 14, stopped
    // after one more. The same source serves the three cases, so play() must also start a finished
    // clip again from its beginning.
    for (const Case c : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}}) {
        s.setPitch(c.pitch);
        s.play();
        engine.step(c.frames - 1);
        EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
        engine.step();
        EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
    }
    // The pitch is still 0.5 from the last case, so one pass takes 60 frames and 100 frames reach
    // well into the second.
    s.loop = true;
    s.play();
    engine.step(100);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(Sources, AOneShotLeavesTheSourcesClipVolumeAndPlayStateAlone) {
    const Asset<AudioClip> music = tone("music", 2);
    AudioSource& s = sourceWith(music);
    s.setVolume(0.4f);
    s.playOneShot(tone("roar", 0.25f), 0.5f);
    engine.step();
    EXPECT_EQ(s.clip, music);
    EXPECT_FLOAT_EQ(s.volume(), 0.4f);
    EXPECT_FALSE(s.isPlaying());
    // The one-shot keeps its own scale of 0.5 beside the source's volume of 0.4; neither is
    // written over the other.
    ASSERT_EQ(s.oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(s.oneShots()[0].volumeScale, 0.5f);
    // The clip lasts 15 frames and one has already been stepped, so these 15 carry it past its
    // end.
    engine.step(15);
    EXPECT_TRUE(s.oneShots().empty()) << "gone once its clip has played";
}

TEST_F(Sources, PlayAtAPointMakesASourceThereAndRemovesItWhenTheClipEnds) {
    GameObject& temporary =
        engine.engine().audio().playClipAtPoint(tone("slam", 0.25f), {3, 1, -2});
    // The object is removed during this test, so its survival is asked of a Ref, which turns
    // false, and not of the plain reference, which would dangle.
    const Ref<GameObject> made(temporary);
    EXPECT_EQ(temporary.transform().position(), Vec3(3, 1, -2));
    AudioSource& s = temporary.get<AudioSource>();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(s.spatial);
    EXPECT_FLOAT_EQ(s.volume(), 1);
    // A clip of 0.25 s lasts 15 frames. The object must still be there after 14 and be gone after
    // 16.
    engine.step(14);
    EXPECT_TRUE(made);
    engine.step(2);
    EXPECT_FALSE(made);
}

TEST_F(Sources, TheGlobalPauseHoldsEveryPositionAndResumingCarriesOn) {
    AudioSource& s = sourceWith(tone("long", 5));
    s.play();
    s.playOneShot(tone("hit", 1));
    engine.step(12);
    engine.engine().audio().setPaused(true);
    engine.step(30);
    // The 12 frames before the pause make 0.2 s and the 30 paused ones add nothing. The source
    // still counts as playing while the global pause holds it.
    EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
    EXPECT_NEAR(s.oneShots().at(0).time, 0.2f, 1e-4f);
    EXPECT_TRUE(s.isPlaying());
    engine.engine().audio().setPaused(false);
    engine.step(6);
    EXPECT_NEAR(s.time(), 0.3f, 1e-4f);

    // Sound keeps time with the clock, not the game: a frozen game still plays it.
    engine.engine().time().setTimeScale(0);
    engine.step(6);
    EXPECT_NEAR(s.time(), 0.4f, 1e-4f);
}

TEST_F(Sources, PauseStopAndPlayOnAwakeFromASceneFile) {
    engine.load(R"(
objects:
  - name: Heart
    components: [AudioSource: {clip: heartbeat, loop: true, volume: 0.6}]
  - name: Quiet
    components: [AudioSource: {clip: heartbeat, playOnAwake: false}]
)");
    AudioSource& heart = engine.get<AudioSource>("@Heart");
    // Heart does not mention playOnAwake, so it plays by default, and it does so right after the
    // load, before a frame has run.
    EXPECT_TRUE(heart.isPlaying());
    EXPECT_FALSE(engine.get<AudioSource>("@Quiet").isPlaying());
    engine.step(6);
    heart.pause();
    engine.step(6);
    // Six frames of playing make 0.1 s and the six paused ones add nothing; after unPause()
    // another six carry on from there to 0.2 s.
    EXPECT_NEAR(heart.time(), 0.1f, 1e-4f);
    heart.unPause();
    engine.step(6);
    EXPECT_NEAR(heart.time(), 0.2f, 1e-4f);
    engine.object("@Heart").setActive(false);
    EXPECT_FALSE(heart.isPlaying()) << "a source that goes inactive stops";
    // stop() must rewind to 0 even on a source that has already gone quiet with its object.
    heart.stop();
    EXPECT_EQ(heart.time(), 0);
}

}  // namespace
}  // namespace velmora
