/*
 * Checks the winning ending in two separate halves on one small scene. The first test calls
 * PlayerWin and follows the screen to black and on to the sign. The second skips that call,
 * activates the sign itself and follows the closing scene up to the request for the advert. Both
 * advance simulated time in short waits and read object state in between, so each wait counts from
 * where the last one ended.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/ui.h"
#include "game/ads/PlayAds.h"
#include "game/player/playerWin.h"
#include "tests/game/player/player_rig.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

class Victory : public ::testing::Test {
  protected:
    void SetUp() override {
        t.load(R"(
objects:
  - name: Controller
    components:
      - PlayAds: {blackScreen: "@Canvas/AdBlack"}
      - playerWin: {gameController: "@Controller", blackScreen: "@Canvas/Black", endTextSkylt: "@Canvas/Sign"}
  - name: HeadCamera
  - name: EndCamera
    active: false
    components: [AudioSource: {playOnAwake: false}, soundEffectCam2: {}]
  - name: Baby
    active: false
  - name: Picture
    components: [Animation: {clip: VelmoraTavla, playAutomatically: false}]
  - name: MomPicture
    components: [Animation: {clip: VelmoraMomTavla, playAutomatically: false}]
  - name: Canvas
    components: [Canvas: {}]
    children:
      - {name: Stick, components: [UiRect: {}, Image: {}]}
      - {name: Black, components: [UiRect: {}, Image: {}]}
      - name: Sign
        active: false
        components:
          - UiRect: {}
          - Image: {}
          - endTextFade: {skyltEndText: "@Canvas/Sign", headCamera: "@HeadCamera", endCamera: "@EndCamera", blackScreen: "@Canvas/Black", baby: "@Baby", velmoraTavla: "@Picture", velmoraMomTavla: "@MomPicture", tavlorSoundHolder: "@EndCamera", theEndText: "@Canvas/TheEnd", joystick: "@Canvas/Stick", gameController: "@Controller"}
      - {name: TheEnd, active: false, components: [UiRect: {}, Text: {text: the end}]}
      - {name: AdBlack, active: false, components: [UiRect: {}, Image: {}]}
)");
        // Cleared before the first frame, so a later alpha of 1 has to come from the blackout.
        t.get<Image>("@Canvas/Black").setAlpha(0);
        t.step();
    }
    bool active(const char* path) { return t.object(path).activeSelf(); }
    bool menuRequested() { return t.get<PlayAds>("@Controller").startTimer; }
    TestEngine t;
};

TEST_F(Victory, BlacksOutAndShowsTheSignASecondLater) {
    t.get<playerWin>("@Controller").PlayerWin();
    t.stepSeconds(0.32f);
    EXPECT_FLOAT_EQ(t.get<Image>("@Canvas/Black").alpha(), 1);
    EXPECT_FALSE(active("@Canvas/Sign"));
    // Brings the total to 1.02 seconds, just past the sign's one-second delay.
    t.stepSeconds(0.7f);
    EXPECT_TRUE(active("@Canvas/Sign"));
}

TEST_F(Victory, TheClosingSceneTakesTwentyEightSecondsToTheAdvert) {
    // Time zero of the closing scene. The waits below add up to 13.9, 14.1, 17.1 and 20.1 seconds,
    // which brackets the camera cut at about 14.
    t.object("@Canvas/Sign").setActive(true);
    t.stepSeconds(13.9f);
    EXPECT_TRUE(active("@HeadCamera"));
    EXPECT_NEAR(t.get<Image>("@Canvas/Sign").alpha(), 0, 0.01f);
    t.stepSeconds(0.2f);
    EXPECT_FALSE(active("@HeadCamera"));
    EXPECT_FALSE(active("@Canvas/Stick"));
    EXPECT_FALSE(active("@Canvas/Black"));
    EXPECT_TRUE(active("@EndCamera"));
    EXPECT_TRUE(active("@Baby"));
    t.stepSeconds(3);
    Animation& picture = t.get<Animation>("@Picture");
    EXPECT_TRUE(picture.isPlaying("VelmoraTavla"));
    EXPECT_FLOAT_EQ(picture["VelmoraTavla"].speed, 0.6f);
    EXPECT_TRUE(t.get<Animation>("@MomPicture").isPlaying("VelmoraMomTavla"));
    EXPECT_FALSE(active("@Canvas/TheEnd"));
    t.stepSeconds(3);
    EXPECT_TRUE(active("@Canvas/TheEnd"));
    // The black image was switched off at the cut and must be back by now.
    EXPECT_TRUE(active("@Canvas/Black"));
    // 13.9 + 0.2 + 3 + 3 gives the 20.1 seconds already spent, so the request is due about 7.9
    // seconds from here.
    EXPECT_NEAR(20.1f + test::secondsUntil(t, [&] { return menuRequested(); }), 28, 0.05f);
}

}  // namespace
}  // namespace velmora::game
