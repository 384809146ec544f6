/*
 * Changes the comfort options in the real "Scen" scene and checks that they reach audio,
 * rendering, frame rate and touch controls at once, and again in a second engine that reads the
 * same preferences directory. The other tests leave the scene out and feed ComfortSettings::load()
 * with odd values, through the engine's preferences and through files written by hand. The fixture
 * owns the directory; ComfortOptions::reduceFlashing is static, so it has to be reset between
 * engines and between tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/menus/ComfortOptions.h"
#include "platform/prefs/file_prefs.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;
namespace fs = std::filesystem;

class ComfortInTheHouse : public ::testing::Test {
  protected:
    // The process number keeps test runs at the same time out of each other's files. The directory
    // is also cleared beforehand, as an earlier process with the same number may have left one
    // behind.
    ComfortInTheHouse() {
        options.prefsDir =
            (fs::temp_directory_path() / ("velmora-comfort-" + std::to_string(::getpid())))
                .string();
        fs::remove_all(options.prefsDir);
    }
    ~ComfortInTheHouse() override {
        fs::remove_all(options.prefsDir);
        // The flag outlives the engines, so without this the next test would start with flashing
        // reduced.
        ComfortOptions::reduceFlashing = false;
    }
    // What each setting should have done to a house that has just started.
    void expectApplied(TestEngine& engine) {
        Engine& e = engine.engine();
        EXPECT_FLOAT_EQ(e.audio().busVolume(AudioBus::Music), 0.3f);
        EXPECT_FLOAT_EQ(e.audio().busVolume(AudioBus::Effects), 0.7f);
        // Voices have no setting of their own here: they follow the effects volume.
        EXPECT_FLOAT_EQ(e.audio().busVolume(AudioBus::Voices), 0.7f);
        EXPECT_TRUE(e.audio().captions());
        EXPECT_FLOAT_EQ(e.render().brightness(), 0.8f);
        EXPECT_EQ(e.time().targetFrameRate(), 30);
        EXPECT_FLOAT_EQ(e.render().renderScale(), 0.5f);
        EXPECT_TRUE(ComfortOptions::reduceFlashing);
        EXPECT_TRUE(engine.get<TouchPad>("@Interface/LookPad").invertVertical);
        EXPECT_FALSE(engine.get<TouchPad>("@Interface/LookPad").invertHorizontal);
        const UiRect& stick = engine.get<UiRect>("@Interface/Joystick");
        EXPECT_EQ(stick.anchorMin.x, 1) << "left-handed, the stick stands at the right";
        EXPECT_EQ(stick.anchoredPosition.x, -190);
        EXPECT_EQ(engine.get<UiRect>("@Interface/LookPad").anchorMax.x, 0.55f);
    }

    // Each engine made from these options uses the same directory, which is what makes a second
    // one act as a restart.
    RunOptions options = testing::headlessOptions();
};

TEST_F(ComfortInTheHouse, SettingsChangedInTheOptionsTakeEffectAndSurviveARestart) {
    {
        // The inner block destroys this engine before the next one is made, so nothing but the
        // stored preferences and static state can carry over.
        TestEngine engine(options);
        engine.loadScene("Scen");
        engine.step();
        auto& settings = engine.get<ComfortOptions>("@Dialogs/Settings");
        settings.open();
        settings.setMusicVolume(30);
        // Kept as a whole percentage: 70.4 becomes 70, and expectApplied() looks for 0.7.
        settings.setEffectsVolume(70.4f);
        settings.setBrightness(80);
        // One toggle each from a fresh install: the first four go on, while pauseOnFocusLoss, on
        // by default, goes off.
        for (auto flag : {&ComfortSettings::captions, &ComfortSettings::invertLookY,
                          &ComfortSettings::leftHanded, &ComfortSettings::reduceFlashing,
                          &ComfortSettings::pauseOnFocusLoss})
            settings.toggle(flag);
        settings.toggleFrameRateCap();
        // Held by reference, so the later checks read the label as it is after each step.
        const Text& scaleLabel = engine.get<Text>("@Dialogs/Settings/Page/RenderScale/Label");
        EXPECT_EQ(scaleLabel.text, "Render scale: Auto (100%)") << "a fresh install's";
        // From Auto the steps go through 100 and 75 to 50.
        for (int step = 0; step < 3; ++step) settings.stepRenderScale();
        expectApplied(engine);
        EXPECT_EQ(scaleLabel.text, "Render scale: 50%");
        settings.stepRenderScale();
        EXPECT_TRUE(engine.engine().render().autoRenderScale()) << "after half comes Auto";
        EXPECT_EQ(scaleLabel.text, "Render scale: Auto (50%)") << "from where the picture was";
        // Goes round from Auto to 50 once more, so that the restart below finds a fixed scale and
        // not Auto.
        for (int step = 0; step < 3; ++step) settings.stepRenderScale();
        EXPECT_EQ(engine.get<Text>("@Dialogs/Settings/Page/LeftHanded/Label").text,
                  "Left-handed: on");
        EXPECT_EQ(engine.engine().prefs().getInt("pauseOnFocusLoss"), 0);
    }
    // Clears what the first engine left in the static flag; otherwise the check after the restart
    // would pass even if the setting had never been read back.
    ComfortOptions::reduceFlashing = false;
    TestEngine restarted(options);
    restarted.loadScene("Scen");
    restarted.step();
    expectApplied(restarted);
    EXPECT_FALSE(restarted.get<ComfortOptions>("@Dialogs/Settings").settings().pauseOnFocusLoss);
}

TEST_F(ComfortInTheHouse, AStoredValueOutOfItsRangeReadsAsTheNearestOne) {
    TestEngine engine(options);
    Prefs& prefs = engine.engine().prefs();
    prefs.setInt("musicVolume", 250);
    prefs.setInt("effectsVolume", -3);
    prefs.setInt("brightness", 101);
    // 45 is not a cap on offer and reads as 30.
    prefs.setInt("frameRateCap", 45);
    // A switch is stored as a number, and 7 counts as on just as 1 does.
    prefs.setInt("captions", 7);
    const ComfortSettings read = ComfortSettings::load(prefs);
    EXPECT_EQ(read.musicVolume, 100);
    EXPECT_EQ(read.effectsVolume, 0);
    EXPECT_EQ(read.brightness, 100);
    EXPECT_EQ(read.frameRateCap, 30);
    EXPECT_TRUE(read.captions);
    EXPECT_TRUE(read.pauseOnFocusLoss) << "an absent key is its default";
}

// Files written before Auto was offered hold 50, 75 or 100, or what a hand put there: each
// reads as it always did, and only a fresh install (or Auto stored) follows the frame time.
TEST_F(ComfortInTheHouse, StoredRenderScalesReadAsBeforeAutoAndAFreshInstallStartsOnAuto) {
    constexpr int kAuto = ComfortSettings::kAutoRenderScale;
    // What the file holds, and the scale it must read as. Values between the steps go to the
    // nearest (80 to 75), those outside to the end of the range (30 and -1 to 50, 1000 to 100).
    // Zero is Auto itself, so it is not pulled up to 50; the first case leaves the key out.
    const std::pair<const char*, int> cases[] = {
        {"", kAuto},
        {"renderScale 100\n", 100},
        {"renderScale 75\n", 75},
        {"renderScale 50\n", 50},
        {"renderScale 80\n", 75},
        {"renderScale 30\n", 50},
        {"renderScale -1\n", 50},
        {"renderScale 1000\n", 100},
        {"renderScale 0\n", kAuto},
    };
    fs::create_directories(options.prefsDir);
    for (const auto& [line, read] : cases) {
        SCOPED_TRACE(line);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before FilePrefs opens it. Opening it also empties the file that the previous case
        // saved.
        std::ofstream(fs::path(options.prefsDir) / FilePrefs::kFileName)
            << "# Velmora preferences\nmusicVolume 40\n"
            << line << "end\n";
        Log log;
        FilePrefs prefs(options.prefsDir, log);
        const ComfortSettings settings = ComfortSettings::load(prefs);
        EXPECT_EQ(settings.renderScale, read);
        // The neighbouring key shows that an odd scale does not spoil the rest of the file.
        EXPECT_EQ(settings.musicVolume, 40);
        settings.save(prefs);
        // Reads through a new FilePrefs, so the value has to come from what save() wrote to disk
        // and not from the memory of `prefs`.
        EXPECT_EQ(ComfortSettings::load(FilePrefs(options.prefsDir, log)).renderScale, read)
            << "saved as it was read";
        EXPECT_TRUE(log.lines().empty());
    }
}

}  // namespace
}  // namespace velmora::game
