/*
 * Checks a wardrobe to hide in by tapping it and by moving tagged bodies into and out of its
 * trigger volumes. The first fixture sets one wardrobe before the camera and parks a player, a
 * monster and a striking hand far away; the tests bring them in with moveTo, which also steps the
 * physics. Results are read from the door animation, the tags, the sounds still playing and two
 * flags on Mom's AIfollow. The second fixture tries a plain hiding volume with one tag after
 * another.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/monster/AIfollow.h"
#include "game/monster/monsterHandHitGardeDoor.h"
#include "game/world/gardeDoorHealth.h"
#include "game/world/gardeOpenClosed.h"
#include "game/world/klickGardeCloseButton.h"
#include "tests/game/world/world_scene.h"

namespace velmora::testing {
namespace {

using game::AIfollow;
using game::gardeDoorHealth;
using game::klickGardeCloseButton;

// A wardrobe facing the camera, its doors 2 units ahead; its inside is at z ~3.
const std::string kWardrobe = R"(
  - prefab: wardrobe
    name: Wardrobe
    position: [0, 0, 3.4]
    rotation: [0, 180, 0]
    set: {"Inside:gardeTriggerScript.monster": "@Mom", "Health:gardeDoorHealth.monster": "@Mom"}
)";
const Vec3 kInside{0, 1, 3.75f};
const Vec3 kOutside{0, 1, 1.5f};
const Vec3 kAway{50, 50, 50};

class Wardrobes : public WorldTest {
  protected:
    void SetUp() override {
        build(kWardrobe + body("Walker", "Player") + body("Her", "Enemy") +
              body("Hand", "monsterHandDoor"));
    }
    GameObject& part(const std::string& name) { return engine.object("@Wardrobe/" + name); }
    Animation& doors() { return engine.object("@Wardrobe").get<Animation>(); }
    klickGardeCloseButton& button() {
        return part("Screen/CloseButton").get<klickGardeCloseButton>();
    }
    void press() { part("Screen/CloseButton").get<Button>().onClick().invoke(); }
    AIfollow& mom() { return engine.get<AIfollow>("@Mom"); }
    // Opened by a tap from outside, then walked into.
    void openAndStepIn() {
        tap();
        // The opening animation is over after this wait, so a test that later finds one playing
        // knows that it was started after the walk in.
        engine.stepSeconds(1.2f);
        moveTo("@Walker", kInside);
    }
    // The hand goes in and then right out again, because the next blow needs a fresh entry. Both
    // moves step the physics, so one call costs the doors exactly one blow.
    void strike() {
        moveTo("@Hand", {0, 1.2f, 2.2f});
        moveTo("@Hand", kAway);
    }
};

TEST_F(Wardrobes, OneTapOpensBothDoorsAndRetagsThemSoTheNextTapDoesNothing) {
    tap();
    EXPECT_TRUE(doors().isPlaying("gardeOpen"));
    EXPECT_EQ(part("DoorV").tag(), "garderob");
    EXPECT_EQ(part("DoorH").tag(), "garderob");
    EXPECT_EQ(soundsPlaying("wardrobe_open"), 1);
    engine.stepSeconds(1.2f);

    tap(screenAt(0.45f, 0.5f));
    EXPECT_FALSE(doors().isPlaying());
    EXPECT_EQ(soundsPlaying("wardrobe_open"), 0);
}

TEST_F(Wardrobes, InsideTheButtonShutsTheDoorsThenOpensThem) {
    openAndStepIn();
    EXPECT_TRUE(part("Screen/CloseButton").activeSelf());
    EXPECT_TRUE(mom().playerHiding);
    EXPECT_TRUE(engine.object("@Wardrobe").get<game::gardeOpenClosed>().triggerAktiverad);

    press();
    EXPECT_TRUE(doors().isPlaying("gardeClosed"));
    EXPECT_TRUE(button().gardeOpen);
    EXPECT_EQ(soundsPlaying("wardrobe_close"), 1);
    // The wardrobe's own tag is checked a frame after the press, while the animation and the sound
    // are checked at once.
    engine.step();
    EXPECT_EQ(engine.object("@Wardrobe").tag(), "garderob");

    engine.stepSeconds(1);
    press();
    EXPECT_TRUE(doors().isPlaying("gardeOpen"));
    EXPECT_FALSE(button().gardeOpen);
    EXPECT_EQ(soundsPlaying("wardrobe_open"), 1);
}

TEST_F(Wardrobes, LeavingWithTheDoorsShutOpensThemSilentlyAndResetsTheButton) {
    openAndStepIn();
    press();
    // By now the closing sound has ended, so the count of opening sounds after the walk out is not
    // confused by the press.
    engine.stepSeconds(1.5f);
    EXPECT_EQ(soundsPlaying("wardrobe_close"), 0);

    moveTo("@Walker", kAway);
    EXPECT_TRUE(doors().isPlaying("gardeOpen"));
    EXPECT_EQ(soundsPlaying("wardrobe_open"), 0);
    EXPECT_FALSE(button().gardeOpen);
    EXPECT_FALSE(part("Screen/CloseButton").activeSelf());
    EXPECT_FALSE(mom().playerHiding);
}

TEST_F(Wardrobes, TheSixthStrikeBreaksTheDoorsAndTakesTheButtonAwayAtOnce) {
    openAndStepIn();
    gardeDoorHealth& health = part("Health").get<gardeDoorHealth>();
    for (int blow = 1; blow <= 5; ++blow) strike();
    EXPECT_EQ(health.doorHealth, 90 - 5 * game::monsterHandHitGardeDoor::kDamage);
    EXPECT_FALSE(health.doorDead);
    // Set by hand, since no monster stands at the doors here; without it the later check that the
    // flag is cleared would pass for nothing.
    mom().breakDoor = true;

    strike();
    EXPECT_TRUE(health.doorDead);
    EXPECT_FALSE(part("Screen/CloseButton").activeSelf());
    for (const char* leaf : {"DoorV", "DoorH"}) {
        EXPECT_FALSE(part(leaf).get<MeshRenderer>().enabled());
        for (Collider* c : part(leaf).findAll<Collider>()) EXPECT_FALSE(c->enabled());
    }
    EXPECT_TRUE(part("BrokenV").activeSelf());
    EXPECT_TRUE(part("BrokenH").activeSelf());
    EXPECT_FALSE(part("Health/Strike").activeSelf());
    EXPECT_TRUE(mom().breakDoor);  // told only when the holder goes

    engine.stepSeconds(1.8f);
    EXPECT_FALSE(mom().breakDoor);
    EXPECT_FALSE(engine.scene().findPath("@Wardrobe/Health"));
    // The walker has not moved, so losing the doors must not end his hiding.
    EXPECT_TRUE(mom().playerHiding);
}

TEST_F(Wardrobes, TheMonsterBeforeTheDoorsIsTold) {
    // The player stands on the very spot the monster takes next, which shows that the tag decides
    // and not the place.
    moveTo("@Walker", {0, 1, 1.8f});
    EXPECT_FALSE(mom().breakDoor);
    moveTo("@Her", {0, 1, 1.8f});
    EXPECT_TRUE(mom().breakDoor);
    moveTo("@Her", kAway);
    EXPECT_FALSE(mom().breakDoor);
}

struct HidingCase {
    const char* tag;
    bool hides;
};

class HidingVolumes : public WorldTest, public ::testing::WithParamInterface<HidingCase> {};

TEST_P(HidingVolumes, OnlyThePlayerHides) {
    build(body("Someone", GetParam().tag) + R"(
  - name: UnderTheBed
    layer: 2
    position: [0, 1, 10]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 1, 2]}
      - HidingTrigger: {monster: "@Mom"}
)");
    AIfollow& mom = engine.get<AIfollow>("@Mom");
    moveTo("@Someone", {0, 1, 10});
    EXPECT_EQ(mom.playerHiding, GetParam().hides);
    // Leaving has to clear the flag for the player alone. With "Player" it is already true and
    // must become false; with "Enemy" or "key" it is forced to true here and must stay so, which
    // is why the last check expects the opposite of hides.
    mom.playerHiding = true;
    moveTo("@Someone", kAway);
    EXPECT_EQ(mom.playerHiding, !GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(Tags, HidingVolumes,
                         ::testing::Values(HidingCase{"Player", true}, HidingCase{"Enemy", false},
                                           HidingCase{"key", false}));

}  // namespace
}  // namespace velmora::testing
