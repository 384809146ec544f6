/*
 * Covers two settings of the options menu that are kept in the preferences: the sensitivity slider
 * and the music switch on the speaker. For the slider, the value passes between the stored number,
 * a holder component in the scene and the slider, whose change event calls back into the script.
 * For the speaker, the stored status sets music, flag and texture at the start, and touches then
 * change all of them together. Stored values must be planted before the scripts start, which is
 * why several tests build a fresh engine for each case.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/menus/SaveSensitivityData.h"
#include "game/menus/SensitivitySlider.h"
#include "game/menus/pressSpeaker.h"
#include "game/player/saveSensitivityData.h"
#include "tests/game/menus/menu_touch.h"

namespace velmora {
namespace {

using game::pressSpeaker;
using game::saveSensitivityData;
using game::SensitivitySlider;
using testing::TestEngine;

// Options begins inactive so that a test can set the preferences and the holder before the slider
// script starts. The slider's change event is bound to DragSlider on the same object, so a value
// set by code takes the same path as a drag.
const char* kOptions = R"(
objects:
  - name: Holder
    components: [saveSensitivityData: {}]
  - name: Options
    active: false
    components:
      - Slider: {minValue: 10, maxValue: 400, onValueChanged: ["@Options:SensitivitySlider.DragSlider"]}
      - SensitivitySlider: {slider: "@Options", savedValue: "@Holder"}
)";

class Sensitivity : public ::testing::Test {
  protected:
    void open() {
        engine.load(kOptions);
        engine.object("@Options").setActive(true);
        engine.step();
    }
    Prefs& prefs() { return engine.engine().prefs(); }
    SensitivitySlider& slider() { return engine.get<SensitivitySlider>("@Options"); }

    TestEngine engine;
};

TEST_F(Sensitivity, AnAbsentOrZeroStoredValueIsReplacedBy150AndTheSliderShowsTheHolder) {
    for (const bool stored : {false, true}) {
        // Each round needs its own engine, because the first one leaves 150 in the preferences and
        // the key would no longer be absent.
        TestEngine fresh;
        if (stored) fresh.engine().prefs().setInt("SensSlideData", 0);
        fresh.load(kOptions);
        // 220 differs from both the stored 0 and the default 150, so the checks can tell which
        // source the slider took its value from.
        fresh.get<saveSensitivityData>("@Holder").sliderValue = 220;
        fresh.object("@Options").setActive(true);
        fresh.step();
        EXPECT_EQ(fresh.engine().prefs().getInt("SensSlideData"), 150);
        auto& s = fresh.get<SensitivitySlider>("@Options");
        EXPECT_FLOAT_EQ(s.slider->value(), 220) << "the holder's value, not the stored one";
        EXPECT_FLOAT_EQ(s.hSliderValue, 220) << "the slider's change came back as a drag";
    }
}

TEST_F(Sensitivity, AStoredValueIsTakenAsItIs) {
    prefs().setInt("SensSlideData", 90);
    // Nothing sets the holder here, so the 90 can only have come from the preferences.
    open();
    EXPECT_FLOAT_EQ(slider().hSliderValue, 90);
    EXPECT_EQ(prefs().getInt("SensSlideData"), 90);
}

// A damaged or hand-edited file must not turn the view at two billion degrees a swipe.
TEST_F(Sensitivity, AStoredValueBeyondTheSlidersRangeCountsAsItsNearerEnd) {
    // Zero stands for "not set" and gives the default 150, not the lower end. Other values are
    // held between 20 and 400: 5 becomes 20 and 90 stays. The function sees the preferences alone,
    // so the slider limits in kOptions play no part. The smallest int is written as a subtraction
    // because 2147483648 does not fit an int before the minus is applied.
    const std::pair<int, int> cases[] = {
        {0, 150}, {90, 90}, {5, 20}, {-2147483647 - 1, 20}, {2147483647, 400}};
    for (const auto& [stored, taken] : cases) {
        prefs().setInt("SensSlideData", stored);
        EXPECT_EQ(SensitivitySlider::storedSensitivity(prefs()), taken) << stored;
    }
}

TEST_F(Sensitivity, DraggingChangesTheHolderButStoresNothing) {
    open();
    saveSensitivityData& holder = engine.get<saveSensitivityData>("@Holder");
    // Setting the value fires the change event, which carries 275 to the holder and the script.
    // The stored number stays at the 150 written when the menu opened.
    slider().slider->setValue(275);
    EXPECT_FLOAT_EQ(holder.sliderValue, 275);
    EXPECT_FLOAT_EQ(slider().hSliderValue, 275);
    EXPECT_EQ(prefs().getInt("SensSlideData"), 150);
}

// This class differs from the holder used above only in its capital S. Its value is a static
// member, so it is read without an instance and stays 0 here although a component exists.
TEST(SaveSensitivityDataHolder, SurvivesSceneLoadsAndItsValueIsNeverAssigned) {
    TestEngine engine;
    engine.load("objects: [{name: H, components: [SaveSensitivityData: {}]}]");
    EXPECT_TRUE(engine.object("@H").persistent());
    EXPECT_FLOAT_EQ(game::SaveSensitivityData::sliderValue, 0);
}

// The music source does not play on awake, so music heard after the first frame was started by a
// script.
const char* kSpeaker = R"(
objects:
  - name: Camera
    tag: MainCamera
    components: [Camera: {}]
  - name: Music
    components: [AudioSource: {clip: menu_exit, loop: true, playOnAwake: false}, turnOnOffMusic: {}]
  - name: Speaker
    tag: speaker
    position: [0, 0, 5]
    components:
      - MeshFilter: {mesh: box}
      - MeshRenderer: {}
      - BoxCollider: {}
      - pressSpeaker: {musicHolder: "@Music", TextureOn: speaker_on, TextureOff: speaker_off}
)";

class Speaker : public ::testing::Test {
  protected:
    void start(std::optional<int> stored) {
        if (stored) engine.engine().prefs().setInt("musicStatus", *stored);
        engine.load(kSpeaker);
        engine.step();
    }
    AudioSource& music() { return engine.get<AudioSource>("@Music"); }
    pressSpeaker& speaker() { return engine.get<pressSpeaker>("@Speaker"); }
    std::string picture() {
        const auto& t = engine.get<MeshRenderer>("@Speaker").material.mainTexture;
        return t ? t->name : "none";
    }
    // The fallback of -1 keeps a missing key apart from a stored 0, which means that the music is
    // on.
    int stored() { return engine.engine().prefs().getInt("musicStatus", -1); }

    TestEngine engine;
};

TEST_F(Speaker, TheStoredStatusDecidesTheMusicAtStart) {
    struct Case {
        std::optional<int> stored;
        bool playing;
        bool on;
        const char* picture;
    };
    // The stored number runs against intuition: 0 or no entry means on, 1 means off. With 7
    // neither branch applies, so the music stays silent as the scene has it, the flag keeps its
    // initial true and no texture is set.
    const Case cases[] = {
        {std::nullopt, true, true, "speaker_on"},
        {0, true, true, "speaker_on"},
        {1, false, false, "speaker_off"},
        {7, false, true, "none"},  // nothing changes: the scene's own state stays
    };
    for (const Case& c : cases) {
        TestEngine fresh;
        if (c.stored) fresh.engine().prefs().setInt("musicStatus", *c.stored);
        fresh.load(kSpeaker);
        fresh.step();
        EXPECT_EQ(fresh.get<AudioSource>("@Music").isPlaying(), c.playing);
        EXPECT_EQ(fresh.get<pressSpeaker>("@Speaker").musicOnOff, c.on);
        const auto& t = fresh.get<MeshRenderer>("@Speaker").material.mainTexture;
        EXPECT_EQ(t ? t->name : "none", c.picture);
    }
}

TEST_F(Speaker, ATouchTogglesAndStoresAndMusicOnRestartsFromTheBeginning) {
    start(std::nullopt);
    // Half a second of playing puts the position well past the 0.05 checked below, so music that
    // resumed instead of restarting would be caught.
    engine.stepSeconds(0.5f);
    ASSERT_GT(music().time(), 0.3f);
    testing::touch(engine, Vec3{0, 0, 5});
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(picture(), "speaker_off");
    EXPECT_EQ(stored(), 1);
    testing::touch(engine, Vec3{0, 0, 5});
    EXPECT_TRUE(music().isPlaying());
    EXPECT_LT(music().time(), 0.05f);
    EXPECT_EQ(picture(), "speaker_on");
    EXPECT_EQ(stored(), 0);
}

TEST_F(Speaker, TwoTouchesInOneFrameToggleTwice) {
    start(1);
    // Both points lie on the same box. From off, the first touch turns the music on and the second
    // turns it off again, so the stored status goes from 1 to 0 and back to 1; a single toggle
    // would leave it on.
    testing::touch(engine, {Vec3{0, 0, 5}, Vec3{0.2f, 0.1f, 5}});
    EXPECT_FALSE(speaker().musicOnOff);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(stored(), 1);
}

}  // namespace
}  // namespace velmora
