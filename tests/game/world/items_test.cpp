/*
 * Collects potions, keys and pages by tapping them or walking into them, and checks the count, the
 * on-screen text, the sound and the item's removal together. An item is a prefab placed in front
 * of the camera, and the counters and signs belong to the shared world scene. Tests change counts
 * or health only after build, since the components do not exist before it. The last test leaves
 * the items and follows a computer screen that reacts to the player.
 */
#include <gtest/gtest.h>

#include "engine/render.h"
#include "engine/ui.h"
#include "game/player/PlayerHealth.h"
#include "game/world/CountKey.h"
#include "game/world/countBookPages.h"
#include "tests/game/world/world_scene.h"

namespace velmora::testing {
namespace {

using game::countBookPages;
using game::CountKey;
using game::PlayerHealth;

// The extra text is appended as whole YAML lines, so it needs four spaces in front and a line
// break at the end, as in "    layer: 0\n". Several items in one scene need different names.
std::string item(const std::string& prefab, float z, const std::string& extra = "",
                 const std::string& name = "Item") {
    return "  - prefab: " + prefab + "\n    name: " + name + "\n    position: [0, 1.35, " +
           std::to_string(z) + "]\n" + extra;
}

class Items : public WorldTest {
  protected:
    PlayerHealth& health() { return engine.get<PlayerHealth>("@Player"); }
    countBookPages& pages() { return engine.get<countBookPages>("@Counters"); }
    // The lookup by path comes back empty once the item has been removed, so this can also be
    // called after a pickup.
    bool itemThere() { return static_cast<bool>(engine.scene().findPath("@Item")); }
};

struct PotionCase {
    float healthBefore;
    float healthAfter;
    bool taken;
};

class Potions : public Items, public ::testing::WithParamInterface<PotionCase> {};

// A refused potion must stay in place, keep silent and show the sign; a taken one does the
// opposite in all three.
TEST_P(Potions, APotionBelowFullHealthIsDrunkToTheCapAndAtFullHealthIsRefused) {
    const PotionCase c = GetParam();
    build(item("potion", 2));
    health().setEnabled(true);  // it keeps health at the cap
    health().health = c.healthBefore;
    tap();
    EXPECT_FLOAT_EQ(health().health, c.healthAfter);
    EXPECT_EQ(itemThere(), !c.taken);
    EXPECT_EQ(soundsPlaying("pickup_potion"), c.taken ? 1 : 0);
    EXPECT_EQ(engine.object("@Signs/HealthFull").activeSelf(), !c.taken);
    engine.stepSeconds(3.0f);
    EXPECT_FALSE(engine.object("@Signs/HealthFull").activeSelf());
}

// The step from 30 to 90 is a gain of 60. The same gain from 99 would make 159 and is cut to 100,
// yet the potion is used up; at exactly 100 it is refused.
INSTANTIATE_TEST_SUITE_P(Health, Potions,
                         ::testing::Values(PotionCase{30, 90, true}, PotionCase{99, 100, true},
                                           PotionCase{100, 100, false}));

TEST_F(Items, KeysAndPagesAreCountedOnScreenAndTakenAway) {
    build(item("key", 2));
    tap();
    EXPECT_EQ(engine.get<CountKey>("@Counters").keys, 1);
    EXPECT_FALSE(itemThere());
    EXPECT_EQ(soundsPlaying("pickup_key"), 1);
    EXPECT_EQ(engine.get<Text>("@Counters/KeyText").text, "1");

    engine.step();
    // This load adds to the running scene and does not replace it, as the counters are still read
    // afterwards. The page has its own name so that it cannot be confused with the key.
    engine.load("objects:\n" + item("bookpage", 2.5f, "", "Page"));
    tap();
    EXPECT_EQ(pages().bookPages, 1);
    EXPECT_FALSE(engine.scene().findPath("@Page"));
    EXPECT_EQ(soundsPlaying("pickup_page"), 1);
    EXPECT_EQ(engine.get<Text>("@Counters/PagesText").text, "1");
}

// The key count is checked along with the item, so a key that is counted but left lying would fail
// as well.
struct UntouchedCase {
    const char* what;
    float z;
    const char* extra;
    bool playerDead;
};

class UntouchedItems : public Items, public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(UntouchedItems, StayWhereTheyAre) {
    const UntouchedCase c = GetParam();
    build(item("key", c.z, c.extra));
    health().playerIsDead = c.playerDead;
    tap();
    EXPECT_TRUE(itemThere()) << c.what;
    EXPECT_EQ(engine.get<CountKey>("@Counters").keys, 0) << c.what;
}

// One condition fails per row: 4.6 is past the reach of 4 units, and the other two keys lie at 2
// but are on another layer or face a dead player.
INSTANTIATE_TEST_SUITE_P(Reach, UntouchedItems,
                         ::testing::Values(UntouchedCase{"beyond 4 units", 4.6f, "", false},
                                           UntouchedCase{"off layer 9", 2, "    layer: 0\n", false},
                                           UntouchedCase{"player dead", 2, "", true}));

TEST_F(Items, TheEighthPageShowsTheExitNoticeOnceForThreeSeconds) {
    build(item("bookpage", 2));
    pages().bookPages = 7;
    // This step at seven pages shows that the notice is not up before the eighth is taken.
    engine.step();
    EXPECT_FALSE(engine.object("@Signs/HeadToExit").activeSelf());
    tap();
    EXPECT_EQ(engine.get<Text>("@Counters/PagesText").text, "8");
    EXPECT_TRUE(pages().allPagesFound);
    EXPECT_TRUE(engine.object("@Signs/HeadToExit").activeSelf());
    engine.stepSeconds(3.0f);
    EXPECT_FALSE(engine.object("@Signs/HeadToExit").activeSelf());
    // The count is still 8 during this extra second, so the notice must depend on a page total
    // reached once and not on the total alone.
    engine.stepSeconds(1.0f);
    EXPECT_FALSE(engine.object("@Signs/HeadToExit").activeSelf());
}

TEST_F(Items, CountersShowFractionsOnlyWhenThereAreAny) {
    // No item is needed, as the counters come with the world scene. Whole values print without
    // decimals, even -1, while 2.5 keeps its fraction.
    build("");
    pages().bookPages = 2.5f;
    engine.get<CountKey>("@Counters").keys = -1;
    engine.step();
    EXPECT_EQ(engine.get<Text>("@Counters/PagesText").text, "2.5");
    EXPECT_EQ(engine.get<Text>("@Counters/KeyText").text, "-1");
}

TEST_F(Items, AKeyIsTakenByWalkingIntoIt) {
    // The key lies at 6, outside tapping reach, so only contact can take it. PickUpKey sits on the
    // Pockets object, and the walker, though tagged Player, does not carry it.
    build(item("key", 6) + body("Walker", "Player") + R"(
  - name: Pockets
    layer: 2
    position: [50, 50, 50]
    components:
      - Rigidbody: {isKinematic: true, useGravity: false}
      - SphereCollider: {isTrigger: true, radius: 0.5}
      - PickUpKey: {scriptHolder: "@Counters", pickup: pickup_key}
)");
    moveTo("@Walker", {0, 1.35f, 6});
    EXPECT_TRUE(itemThere());  // only the pockets take keys
    moveTo("@Pockets", {0, 1.35f, 6});
    EXPECT_FALSE(itemThere());
    EXPECT_EQ(engine.get<CountKey>("@Counters").keys, 1);
    EXPECT_EQ(soundsPlaying("pickup_key"), 1);
}

TEST_F(Items, TheComputerScreenFlashesTheFaceForThePlayerOnlyAndEndsDark) {
    // The cat goes in first and must leave the screen without a texture; in the other order the
    // player's visit would already have changed it.
    build(body("Walker", "Player") + body("Cat", "Untagged") + R"(
  - name: Scares
    components:
      - PlaySounds: {faceScreen: scare_sting}
  - name: Computer
    position: [0, 1, 10]
    components:
      - MeshFilter: {mesh: box}
      - MeshRenderer: {}
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - DatorTriggerScript: {soundHolder: "@Scares", screen: screen_face, black: screen_black, trigger: "@Computer/Trigger"}
    children:
      - name: Trigger
)");
    MeshRenderer& screen = engine.get<MeshRenderer>("@Computer");
    moveTo("@Cat", {0, 1, 10});
    EXPECT_FALSE(screen.material.mainTexture);

    moveTo("@Walker", {0, 1, 10});
    EXPECT_EQ(screen.material.mainTexture.name(), "screen_face");
    EXPECT_EQ(soundsPlaying("scare_sting"), 1);
    // One second after the face the screen is black. The further 0.2 seconds show that the face
    // does not come back and that the trigger object has been removed by then.
    engine.stepSeconds(1.0f);
    EXPECT_EQ(screen.material.mainTexture.name(), "screen_black");
    engine.stepSeconds(0.2f);
    EXPECT_EQ(screen.material.mainTexture.name(), "screen_black");
    EXPECT_FALSE(engine.scene().findPath("@Computer/Trigger"));
}

}  // namespace
}  // namespace velmora::testing
