/*
 * Puts sound components on objects with a real audio source, calls their methods directly, steps
 * the engine and compares volume, clip and start count with worked values. The fixture's holder()
 * builds such an object with a clip already playing and leaves its source in `source`;
 * stepFrames() moves time on in tenths of a second, which makes fade rates easy to follow. The
 * last tests go through the engine's audio service instead, for ducking and for the timing and
 * place of ambient sounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/audio.h"
#include "game/audio/DuckMusicUnderStingers.h"
#include "game/audio/HouseAmbience.h"
#include "game/audio/MusicFade.h"
#include "game/audio/MusicManager.h"
#include "game/audio/PlayBackgroundSound.h"
#include "game/audio/PlayMusic.h"
#include "game/audio/PlaySounds.h"
#include "game/audio/SoundEffects.h"
#include "game/audio/StopAllSound.h"
#include "game/player/PlayerHealth.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {
namespace {

using namespace velmora::game;

// The clip is a constant level, as its content does not matter here; tests tell clips apart by
// name. Thirty seconds outlast the longest of the fade tests, which steps about ten, so a source
// does not run out in the middle of a fade.
Asset<AudioClip> tone(const std::string& name, float seconds = 30) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples().assign(static_cast<size_t>(seconds * clip->sampleRate), 1000);
    return Asset<AudioClip>(clip, name);
}

// Every method a component binds, by name.
class MethodTable : public Methods {
  public:
    // A name bound twice overwrites its first entry, so a duplicate makes the table smaller than
    // the number of bindings.
    void method(std::string_view name, std::function<void()> call) override {
        calls[std::string(name)] = std::move(call);
    }
    // Methods that take a number are dropped, so the size of `calls` counts the ones without a
    // parameter.
    void method(std::string_view, std::function<void(float)>) override {}
    std::map<std::string, std::function<void()>> calls;
};

class SoundServices : public ::testing::Test {
  protected:
    // A sound component on an object with its own source, at `volume`, with a clip playing.
    template <class T>
    T& holder(float volume) {
        GameObject& object = engine.scene().createObject(componentTypeName(typeid(T)));
        object.transform().setPosition({3, 1, 2});
        // `source` follows the latest holder. A test that makes two must copy the pointer after
        // the first, or it loses that source.
        source = &object.add<AudioSource>();
        source->clip = tone("track");
        source->setVolume(volume);
        source->play();
        // Added last, when the source beside it already has its clip and volume and is playing.
        // That start is counted too, so startCount() is 1 before the component does anything.
        return object.add<T>();
    }
    // Sounds played at a point live on temporary sources of their own; the flag keeps the holders'
    // permanent sources out of the result.
    std::vector<AudioSource*> pointSounds() {
        std::vector<AudioSource*> found;
        for (AudioSource* s : engine.scene().findObjectsOfType<AudioSource>()) {
            if (s->temporary) found.push_back(s);
        }
        return found;
    }
    // At 0.1 s a frame, a fade of r a second moves the volume by r / 10 each frame.
    void stepFrames(int frames) { engine.step(frames, 0.1f); }

    TestEngine engine;
    AudioSource* source = nullptr;
};

TEST_F(SoundServices, MusicFadeUpWithoutAFadeDownNeitherRestartsNorChangesTheMusic) {
    MusicFade& music = holder<MusicFade>(0.2f);
    music.backgroundMusic = tone("music");
    const auto starts = source->startCount();
    // No musicFadeDown() came before, so there is nothing to return from: the clip stays "track"
    // although another one is set.
    music.musicFadeUp();
    stepFrames(5);
    EXPECT_EQ(source->startCount(), starts);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    EXPECT_EQ(source->clip.name(), "track");
}

TEST_F(SoundServices, MusicFadeReturnsToTheFirstValueAtOrAboveThreeTenthsNotToWhereItWas) {
    MusicFade& music = holder<MusicFade>(0.5f);
    music.backgroundMusic = tone("music");
    music.musicFadeDown();
    // The repeated call must not add a second fade: three frames take 0.03 from 0.5 and give 0.47,
    // where two fades at once would give 0.44.
    music.musicFadeDown();
    stepFrames(3);  // 0.1 a second for 0.3 s
    EXPECT_NEAR(source->volume(), 0.47f, 1e-4f);

    music.musicFadeUp();
    EXPECT_EQ(source->clip.name(), "music");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(music.fadingSound);
    stepFrames(1);
    EXPECT_FALSE(music.fadingSound);  // 0.48 is already at or above 0.3
    EXPECT_NEAR(source->volume(), 0.48f, 1e-4f);

    music.musicFadeDown();
    // Five seconds at 0.1 a second are more than the 0.48 that is left, so the volume must stop at
    // zero and not go below.
    engine.stepSeconds(5, 0.1f);
    EXPECT_FLOAT_EQ(source->volume(), 0);
    music.musicFadeUp();
    // From zero, 25 frames of 0.01 give 0.25, still under the 0.3 that ends the fade.
    stepFrames(25);
    EXPECT_TRUE(music.fadingSound);
    EXPECT_NEAR(source->volume(), 0.25f, 1e-4f);
    // Thirty frames add up to about 0.3, and rounding decides whether the thirtieth or the
    // thirty-first is the first to reach it. Hence the range below instead of one exact value.
    stepFrames(6);
    EXPECT_FALSE(music.fadingSound);
    const float settled = source->volume();
    EXPECT_GE(settled, 0.3f);
    EXPECT_LT(settled, 0.31f);
    stepFrames(10);
    EXPECT_FLOAT_EQ(source->volume(), settled);
}

TEST_F(SoundServices, HuntingSoundStartsOnceFadesInFromItsCurrentVolumeAndFadesOutStillPlaying) {
    PlayBackgroundSound& hunt = holder<PlayBackgroundSound>(0.3f);
    hunt.monsterHunting = tone("hunting");
    hunt.monsterFollowSound();
    // A second call during the chase must not start the clip again.
    hunt.monsterFollowSound();
    EXPECT_EQ(source->startCount(), 2u);  // the holder's own start, then one restart
    EXPECT_EQ(source->clip.name(), "hunting");
    stepFrames(1);  // 1.5 a second from 0.3
    EXPECT_NEAR(source->volume(), 0.45f, 1e-4f);
    stepFrames(1);
    EXPECT_NEAR(source->volume(), 0.6f, 1e-4f);
    EXPECT_FALSE(hunt.fadingSound);
    // The rise has ended at 0.6, so more frames leave the volume where it is.
    stepFrames(3);
    EXPECT_NEAR(source->volume(), 0.6f, 1e-4f);

    hunt.monsterFollowSoundStop();
    // The way out is slower, 0.2 a second: two frames take 0.04 from 0.6.
    stepFrames(2);
    EXPECT_NEAR(source->volume(), 0.56f, 1e-4f);
    EXPECT_TRUE(source->isPlaying());
    // After a stop the next call counts as a new chase: the clip starts again from its beginning,
    // but the volume goes on from 0.56.
    hunt.monsterFollowSound();
    EXPECT_EQ(source->startCount(), 3u);
    EXPECT_LT(source->time(), 1e-6f);
    stepFrames(1);
    // The end of the rise is a threshold and not a ceiling: 0.56 is below 0.6, so a whole step of
    // 0.15 is still added and gives 0.71.
    EXPECT_NEAR(source->volume(), 0.71f, 1e-4f);
}

TEST_F(SoundServices, FadesHoldStillWhileTheTimeScaleIsZero) {
    MusicFade& music = holder<MusicFade>(0.5f);
    // The next holder() call points `source` at its own object, so the first source is kept here.
    AudioSource* musicSource = source;
    PlayBackgroundSound& hunt = holder<PlayBackgroundSound>(0.5f);
    music.musicFadeDown();
    hunt.monsterFollowSoundStop();
    // The frames still come, but with no game time in them; the fades must neither move nor be
    // forgotten, as the single frame after the restart shows.
    engine.engine().time().setTimeScale(0);
    stepFrames(10);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    engine.engine().time().setTimeScale(1);
    stepFrames(1);
    EXPECT_LT(musicSource->volume(), 0.5f);
    EXPECT_LT(source->volume(), 0.5f);
}

TEST_F(SoundServices, SilentBackgroundTrackKeepsTellingThePlayersHealthEveryFrame) {
    // The health component is disabled, so the flags read below are changed by PlayMusic and not
    // by the player's own updates.
    engine.load(R"(
objects:
  - name: Player
    components: [PlayerHealth: {enabled: false}]
)");
    PlayerHealth& health = engine.get<PlayerHealth>("@Player");
    PlayMusic& music = holder<PlayMusic>(0.05f);
    music.player = health.gameObject();
    health.fadeMusic = true;
    stepFrames(1);
    EXPECT_FALSE(health.healthFull);  // still sounding

    music.fadeDown();  // 0.2 a second over a 0.1 s frame: 0.03
    EXPECT_NEAR(source->volume(), 0.03f, 1e-4f);
    music.fadeUp();
    // Up is twice as fast as down: 0.4 a second over the same 0.1 s frame takes 0.03 to 0.07.
    EXPECT_NEAR(source->volume(), 0.07f, 1e-4f);
    source->setVolume(0);
    // Both flags are put back before each frame, so a component that reported the silence just
    // once would fail on the second round.
    for (int frame = 0; frame < 3; ++frame) {
        health.healthFull = false;
        health.fadeMusic = true;
        stepFrames(1);
        EXPECT_TRUE(health.healthFull);
        EXPECT_FALSE(health.fadeMusic);
    }
    music.stopAudio();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundServices, GunEndSoundIsOwedOncePerBurst) {
    SoundEffects& gun = holder<SoundEffects>(1);
    gun.vapenLjudEnd = tone("gun end", 1);
    source->stop();
    // No shot came before, so no end sound is due.
    gun.skjuterInte();
    EXPECT_TRUE(pointSounds().empty());

    gun.skjuter();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    // The first call stops the loop and plays the end clip, the second finds nothing owed. The end
    // clip is a point sound of its own, so stopping the gun's source does not cut it off.
    gun.skjuterInte();
    gun.skjuterInte();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(pointSounds().size(), 1u);
    EXPECT_EQ(pointSounds()[0]->clip.name(), "gun end");
}

TEST_F(SoundServices, EachScareOperationPlaysItsOwnClipAtTheHoldersPosition) {
    PlaySounds& scares = holder<PlaySounds>(1);
    // Pairs the name under which an operation is bound with the field whose clip it must play; the
    // fields are filled through these pointers below.
    const std::map<std::string, Asset<AudioClip>*> clipOf = {
        {"inDoor", &scares.seeSound},       {"velmoraScream", &scares.screamSound},
        {"velmoraWalk", &scares.walkSound}, {"flickerLight", &scares.flicker},
        {"velmoraFace", &scares.faceSee},   {"lightButton", &scares.lightSwitch},
        {"headTavla", &scares.tavlaHead},   {"slamDoor", &scares.doorSlam},
        {"screenFace", &scares.faceScreen}, {"velmoraStand", &scares.standVelmora},
        {"faceScare", &scares.scareFace}};
    // Each clip is named after its operation, so a crossed connection shows up as a wrong name.
    for (const auto& [operation, clip] : clipOf) *clip = tone(operation, 5);
    MethodTable table;
    scares.methods(table);
    // Equal sizes, together with at() below, which throws on a missing name, show that the
    // component binds these operations and no others without a parameter.
    ASSERT_EQ(table.calls.size(), clipOf.size());
    for (const auto& [operation, clip] : clipOf) {
        table.calls.at(operation)();
        // Taken as the newest point sound: the five-second clips of the earlier calls are still in
        // the scene, as no frame is stepped in between.
        AudioSource* played = pointSounds().back();
        EXPECT_EQ(played->clip.name(), operation);
        EXPECT_EQ(played->transform().position(), Vec3(3, 1, 2)) << operation;
    }
    EXPECT_EQ(pointSounds().size(), clipOf.size());
    // The clips must not go through the holder's own source, which is still busy with its track.
    EXPECT_TRUE(source->oneShots().empty());
}

TEST_F(SoundServices, MusicManagerWarnsOfTooFewTracksAndStopsOnATrackItDoesNotHave) {
    MusicManager& manager = holder<MusicManager>(1);
    // One clip fewer than the four the manager asks for: it logs the shortage and still plays the
    // first track.
    manager.musicClips = {tone("one"), tone("two"), tone("three")};
    engine.step();
    EXPECT_TRUE(engine.log().contains("Need 4 Music Tracks in the Inspector"));
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->clip.name(), "one");
    manager.PlayMusicTrack(2);
    EXPECT_EQ(source->clip.name(), "three");
    EXPECT_TRUE(source->isPlaying());
    // Tracks count from zero, so with three clips 2 is the last one and 3 is just past the end.
    // That stops the music instead of reading outside the list.
    manager.PlayMusicTrack(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundServices, StopAllSoundPausesEverySourceWithoutTouchingTheTimeScale) {
    StopAllSound& stopper = holder<StopAllSound>(1);
    stepFrames(2);
    const float at = source->time();
    stopper.stopSounds();
    // Frames go on with the time scale at 1, so a position that stays put comes from the audio
    // pause alone.
    stepFrames(3);
    EXPECT_TRUE(engine.engine().audio().paused());
    EXPECT_FLOAT_EQ(source->time(), at);
    EXPECT_FLOAT_EQ(engine.engine().time().timeScale(), 1);
    stopper.startSounds();
    stepFrames(1);
    EXPECT_GT(source->time(), at);
}

// The bed gives way at once under a stinger, heard from a point or over a source, and
// comes back slowly once the stinger is over; the rest of the world dips less; other
// sounds leave both alone.
TEST_F(SoundServices, TheMusicGivesWayWhileAStingerSoundsAndComesBackAfterIt) {
    GameObject& mix = engine.scene().createObject("Mix");
    DuckMusicUnderStingers& ducking = mix.add<DuckMusicUnderStingers>();
    ducking.clips = {"sting"};
    ducking.depth = 0.25f;
    ducking.others = 0.5f;
    ducking.release = 1;
    // Called by hand after the fields are filled, so that awake() runs with these values.
    ducking.awake();
    Audio& audio = engine.engine().audio();
    AudioSource& over = engine.scene().createObject("Over").add<AudioSource>();

    // The two ways a stinger can be heard: from a point in the world, and as a one-shot over an
    // existing source.
    const std::function<void()> stingers[] = {
        [&] {
            audio.playClipAtPoint(tone("sting", 0.5f), {0, 0, 0});
        },
        [&] { over.playOneShot(tone("sting", 0.5f)); },
    };
    for (const auto& sting : stingers) {
        // This clip is not in `clips`, so the gain must still be 1 while it sounds.
        audio.playClipAtPoint(tone("creak", 0.5f), {0, 0, 0});
        engine.stepSeconds(0.3f);
        EXPECT_FLOAT_EQ(audio.duckGain(), 1);
        sting();
        engine.stepSeconds(0.1f);
        EXPECT_FLOAT_EQ(audio.duckGain(), 0.25f);
        EXPECT_FLOAT_EQ(audio.othersDuckGain(), 0.5f);
        // Now 1 s after the stinger began and about half a second after it ended: with a release
        // of 1 s the gain is on its way back, above 0.25 and below 1.
        engine.stepSeconds(0.9f);
        EXPECT_GT(audio.duckGain(), 0.25f);
        EXPECT_LT(audio.duckGain(), 1);
        // Another second completes the release, which also lets the second round begin from full
        // gain.
        engine.stepSeconds(1);
        EXPECT_FLOAT_EQ(audio.duckGain(), 1);
        EXPECT_FLOAT_EQ(audio.othersDuckGain(), 1);
    }
}

// The house's small sounds come one at a time with quiet between: never closer together
// than the shortest gap, never farther apart than the longest, each from inside its box.
TEST_F(SoundServices, HouseSoundsComeAfterQuietGapsFromInsideTheirRoom) {
    GameObject& room = engine.scene().createObject("Cellar");
    room.transform().setPosition({10, -5, 10});
    HouseAmbience& ambience = room.add<HouseAmbience>();
    ambience.clips = {tone("drip", 0.3f)};
    // A full size around the room's position, so the offsets allowed below are half of it: 2, 1
    // and 3.
    ambience.size = {4, 2, 6};
    ambience.minGap = 8;
    ambience.maxGap = 12;
    // Called by hand once clips, box and gaps are set, so that the waiting starts with these
    // values.
    ambience.onEnable();
    std::vector<float> heardAt;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine.step();
        for (const HeardSound& sound : engine.engine().audio().heard()) {
            // A sound is listed for as long as it is heard; counting just the frame it began in
            // keeps one drip from being counted many times.
            if (!sound.began) continue;
            heardAt.push_back(engine.engine().time().time());
            EXPECT_LE(glm::abs(sound.position.x - 10), 2.0f);
            EXPECT_LE(glm::abs(sound.position.y + 5), 1.0f);
            EXPECT_LE(glm::abs(sound.position.z - 10), 3.0f);
        }
    }
    // The bounds are those of one minute: with gaps of 12 s at least four sounds fit in, with gaps
    // of 8 s at most seven, the last at about 56 s.
    ASSERT_GE(heardAt.size(), 4u);
    EXPECT_LE(heardAt.size(), 7u);
    for (size_t i = 1; i < heardAt.size(); ++i) {
        // The margin of 0.05 s is there because a start is noticed on a whole frame, not at its
        // exact moment.
        EXPECT_GE(heardAt[i] - heardAt[i - 1], 8 - 0.05f);
        EXPECT_LE(heardAt[i] - heardAt[i - 1], 12 + 0.05f);
    }
}

}  // namespace
}  // namespace velmora::testing
