/*
 * Taps the exit door with different page counts, distances and player states, and checks either
 * the refusal or the whole victory. The door that is hit and the object that reacts are separate:
 * a tagged collider stands in front of the camera, while ClickExitDoor sits on its own object and
 * refers to everything it has to stop. The page count decides between the two paths, so tests set
 * it before they tap. Victory then reaches the win sequence, which is attached beside the page
 * counter.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "game/audio/MusicFade.h"
#include "game/audio/PlayBackgroundSound.h"
#include "game/audio/PlayMusic.h"
#include "game/player/Footsteps.h"
#include "game/player/PlayerHealth.h"
#include "game/player/playerWin.h"
#include "game/world/ClickExitDoor.h"
#include "game/world/countBookPages.h"
#include "tests/game/world/world_scene.h"

namespace velmora::testing {
namespace {

using game::ClickExitDoor;
using game::countBookPages;

// The exit door 1.5 units ahead, and everything the victory switches off, fades or calls.
std::string exitScene(float doorZ) {
    // The objects start in the state opposite to the one victory should leave: controls and
    // monster active, the black screen and end text inactive. A check can then tell a change from
    // a value that was there all along.
    return R"(
  - name: Exit
    components:
      - AudioSource: {playOnAwake: false}
      - ClickExitDoor:
          pages: "@Counters"
          NotExitYetSkylt: "@Signs/NotExitYet"
          velmora: "@Velmora"
          mom: "@Mom"
          joystick: "@Ui/Joystick"
          swipeArea: "@Ui/Swipe"
          optionButton: "@Ui/Options"
          blackScreen: "@Ui/Black"
          player: "@Player"
          footstepHolder: "@Feet"
          screenSoundHolder: "@Music"
          screenSoundHolder2: "@MusicFade"
          screenSoundHolder3: "@Hunting"
          baby: "@Baby"
          endSoundHolder: "@EndSound"
          healthBar: "@Ui/HealthBar"
          headDoorLocked: exit_locked
  - name: ExitDoor
    tag: exitdoor
    position: [0, 1.3, )" +
           std::to_string(doorZ) + R"(]
    components: [BoxCollider: {size: [2, 2.6, 0.1]}]
  - name: Velmora
  - name: Baby
  - name: Ui
    children:
      - name: Joystick
      - name: Swipe
      - name: Options
      - name: HealthBar
      - name: Black
        active: false
        components: [Image: {color: [0, 0, 0, 1]}]
      - name: EndText
        active: false
  - name: Feet
    components:
      - AudioSource: {playOnAwake: false}
      - Footsteps: {headBob: "@Head"}
  - name: Head
    components: [Animation: {clips: [HeadBobAnimation]}]
  - name: Music
    components: [AudioSource: {clip: background_music, volume: 0.5}, PlayMusic: {player: "@Player"}]
  - name: MusicFade
    components: [AudioSource: {clip: background_music, volume: 0.3}, MusicFade: {backgroundMusic: background_music}]
  - name: Hunting
    components: [AudioSource: {volume: 0.5}, PlayBackgroundSound: {monsterHunting: chase_theme}]
  - name: EndSound
    components: [AudioSource: {playOnAwake: false}, playSoundEffects: {endSound: end_sound}]
)";
}

class ExitDoor : public WorldTest {
  protected:
    void SetUp() override {
        build(exitScene(1.5f));
        // The page counter carries the win sequence in the game; here it sits beside it.
        engine.object("@Counters").addComponent(std::make_unique<game::playerWin>(), "playerWin");
        // A component added in code gets none of the scene's wiring, so its black screen and end
        // text are assigned here, and only after build has created them.
        game::playerWin& win = engine.object("@Counters").get<game::playerWin>();
        win.blackScreen = engine.object("@Ui/Black").get<Image>();
        win.endTextSkylt = engine.object("@Ui/EndText");
    }
    ClickExitDoor& exit() { return engine.get<ClickExitDoor>("@Exit"); }
    // The count is a float handed out by reference, so tests set the pages directly instead of
    // collecting them.
    float& pages() { return engine.get<countBookPages>("@Counters").bookPages; }
    // Counts the one-shots held by the end sound's source, which lets a test tell a single victory
    // from a repeated one.
    int endSounds() {
        return static_cast<int>(engine.get<AudioSource>("@EndSound").oneShots().size());
    }
};

TEST_F(ExitDoor, WithoutExactlyEightPagesItRefusesAndTheSignShowsAgainOnALaterTap) {
    // The number must match exactly: 9 is refused just like 0 and 7.
    for (float held : {0.0f, 7.0f, 9.0f}) {
        pages() = held;
        tap();
        EXPECT_EQ(soundsPlaying("exit_locked"), 1) << held;
        EXPECT_TRUE(engine.object("@Signs/NotExitYet").activeSelf()) << held;
        EXPECT_FALSE(exit().playerWin) << held;
        // The sign has to disappear before the next pass, or its being active there would not
        // prove that the later tap showed it again.
        engine.stepSeconds(3.0f);
        EXPECT_FALSE(engine.object("@Signs/NotExitYet").activeSelf()) << held;
    }
}

TEST_F(ExitDoor, EightPagesWinOnceAndTheSoundsFadeForAsLongAsTheSceneStays) {
    pages() = 8;
    // The chase sound is started first, so that finding it stopped after the tap means victory
    // stopped it.
    engine.get<game::PlayBackgroundSound>("@Hunting").monsterFollowSound();
    tap();
    EXPECT_TRUE(exit().playerWin);
    for (const char* gone : {"@Velmora", "@Mom", "@Ui/Joystick", "@Ui/Swipe", "@Ui/Options",
                             "@Baby", "@Ui/HealthBar"}) {
        EXPECT_FALSE(engine.object(gone).activeSelf()) << gone;
    }
    EXPECT_TRUE(engine.object("@Ui/Black").activeSelf());
    EXPECT_FALSE(engine.get<game::Footsteps>("@Feet").isWalking);
    EXPECT_FLOAT_EQ(engine.get<AudioSource>("@Exit").volume(), 0);
    EXPECT_EQ(endSounds(), 1);
    EXPECT_TRUE(engine.get<game::MusicFade>("@MusicFade").soundPlaying);
    EXPECT_FALSE(engine.get<game::PlayBackgroundSound>("@Hunting").soundPlaying);

    // The door can still be tapped after winning; one end sound after both taps shows that the
    // sequence is not started again.
    tap();
    EXPECT_EQ(endSounds(), 1);
    // Taken after victory, so the comparison measures the fade alone: within a second the music
    // must lose more than 0.15 of a volume that starts at 0.5 in the scene.
    const float music = engine.get<AudioSource>("@Music").volume();
    engine.stepSeconds(1.0f);
    EXPECT_TRUE(engine.object("@Ui/EndText").activeSelf());
    EXPECT_LT(engine.get<AudioSource>("@Music").volume(), music - 0.15f);
    EXPECT_EQ(soundsPlaying("exit_locked"), 0);
}

TEST_F(ExitDoor, VictoryCompletesWhenTheMonsterIsAlreadyGone) {
    // Both objects are switched off beforehand. Victory also switches them off, and must still go
    // on to the black screen, the end sound and fadeOK when there is nothing left to do for them.
    engine.object("@Mom").setActive(false);
    engine.object("@Velmora").setActive(false);
    pages() = 8;
    tap();
    EXPECT_TRUE(engine.object("@Ui/Black").activeSelf());
    EXPECT_EQ(endSounds(), 1);
    EXPECT_TRUE(exit().fadeOK);
}

TEST_F(ExitDoor, ATapFromFartherThanTwoUnitsOrAfterDeathDoesNothing) {
    pages() = 8;
    // At 2.6 the door lies beyond the reach of 2 units, while the eight pages rule out a refusal
    // for missing pages.
    engine.object("@ExitDoor").transform().setPosition({0, 1.3f, 2.6f});
    // The collider has to follow the moved transform before the tap, or the ray would still meet
    // the door at its old place.
    engine.engine().physics().syncTransforms();
    tap();
    EXPECT_FALSE(exit().playerWin);
    // Back at 1.5 the door is within reach again, so the player's death is the only thing left
    // that can stop the second tap.
    engine.object("@ExitDoor").transform().setPosition({0, 1.3f, 1.5f});
    engine.engine().physics().syncTransforms();
    engine.get<game::PlayerHealth>("@Player").playerIsDead = true;
    tap();
    EXPECT_FALSE(exit().playerWin);
}

}  // namespace
}  // namespace velmora::testing
