/*
 * Plays doors, a drawer and a cabinet through taps and through bodies moved into their triggers,
 * then checks tags, clips, sounds and physics. The leaf's tag carries the door's state: doorClosed
 * or doorLocked at rest, Untagged while it swings, doorOpen afterwards. Each test builds its scene
 * first, acts on it and lets time pass where a swing, a sign or a sound has to end. The monster's
 * breakDoor flag is shared between the doors and her AIfollow, so several tests set it beforehand
 * to see it cleared.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/monster/AIfollow.h"
#include "game/monster/MonsterHandHitDoor.h"
#include "game/player/PlayerHealth.h"
#include "game/world/CountKey.h"
#include "game/world/DoorHealth.h"
#include "game/world/DoorOpenClosed.h"
#include "tests/game/world/world_scene.h"

namespace velmora::testing {
namespace {

using game::AIfollow;
using game::CountKey;
using game::DoorHealth;
using game::DoorOpenClosed;

// A door from the prefab, wired to the monster, its leaf at `z` in front of the camera.
std::string door(const std::string& name, float x, float z, const std::string& extraSets = "") {
    // Extra settings go inside the braces of the `set` map after the last entry, so a non-empty
    // string must begin with a comma, as in `, "Leaf:tag": doorLocked`.
    return "  - prefab: door\n    name: " + name + "\n    position: [" + std::to_string(x) +
           ", 0, " + std::to_string(z) +
           "]\n    set: {\"Leaf:DoorOpenClosed.monster\": \"@Mom\", "
           "\"Holder:DoorHealth.monster\": \"@Mom\", "
           "\"Holder/Triggers/Approach:breakDoorTrigger.monster\": \"@Mom\"" +
           extraSets + "}\n";
}

// The helpers look objects up by path at each call, so they can be used only after build, and a
// door not named "Door" has to be passed by name.
class Doors : public WorldTest {
  protected:
    GameObject& leaf(const std::string& door = "Door") {
        return engine.object("@" + door + "/Leaf");
    }
    DoorOpenClosed& state(const std::string& door = "Door") {
        return leaf(door).get<DoorOpenClosed>();
    }
    // Returned by reference, so a test can hand out keys by assigning to it.
    float& keys() { return engine.get<CountKey>("@Counters").keys; }
};

TEST_F(Doors, ClosedOpensThroughOneSecondUntaggedAndClosesAgainIgnoringTapsWhileMoving) {
    build(door("Door", 0, 2));
    // Raised in advance so that the check after the swing proves that opening the door calls off
    // the monster's attack on it.
    engine.get<AIfollow>("@Mom").breakDoor = true;

    tap();
    // The tag changes as soon as the swing starts; only at its end does it become doorOpen,
    // together with the doorOpen flag and the active Carve object.
    EXPECT_EQ(leaf().tag(), "Untagged");
    EXPECT_TRUE(state().DoorMoving);
    EXPECT_EQ(soundsPlaying("door_open"), 1);
    tap();  // moving: ignored
    EXPECT_FALSE(leaf().get<Animation>().isPlaying("doorclosed"));
    EXPECT_EQ(soundsPlaying("door_close"), 0);

    engine.stepSeconds(0.95f);
    EXPECT_EQ(leaf().tag(), "doorOpen");
    EXPECT_TRUE(state().doorOpen);
    EXPECT_FALSE(state().DoorMoving);
    EXPECT_FALSE(engine.get<AIfollow>("@Mom").breakDoor);
    EXPECT_TRUE(engine.object("@Door/Carve").activeSelf());

    tap(screenAt(0.2f, 0.5f));  // where the open leaf stands
    EXPECT_EQ(leaf().tag(), "Untagged");
    // Closing is not the mirror image of opening: doorOpen and Carve go off at once, while the
    // closed tag and the end of DoorMoving wait for the swing to finish.
    EXPECT_FALSE(state().doorOpen);
    EXPECT_FALSE(engine.object("@Door/Carve").activeSelf());
    EXPECT_EQ(soundsPlaying("door_close"), 1);
    engine.stepSeconds(1.0f);
    EXPECT_EQ(leaf().tag(), "doorClosed");
    EXPECT_FALSE(state().DoorMoving);
}

// One row holds the keys before and after the tap, the sound and sign expected at once, and the
// tag after the time a swing takes.
struct LockedCase {
    float keysHeld;
    float keysAfter;
    const char* sound;
    const char* sign;
    const char* tagAfterASecond;
};

class LockedDoors : public Doors, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedDoors, AKeyOpensTheDoorAndWithoutOneTheCountNeverGoesBelowZero) {
    const LockedCase c = GetParam();
    build(door("Door", 0, 2, R"(, "Leaf:tag": doorLocked)"));
    keys() = c.keysHeld;

    tap();
    EXPECT_EQ(keys(), c.keysAfter);
    EXPECT_EQ(soundsPlaying(c.sound), 1);
    EXPECT_TRUE(engine.object(std::string("@Signs/") + c.sign).activeSelf());
    // Long enough for an unlocked door to finish its swing. The further two seconds bring the wait
    // to 3.1 in all, by which time the sign must have gone.
    engine.stepSeconds(1.1f);
    EXPECT_EQ(leaf().tag(), c.tagAfterASecond);
    engine.stepSeconds(2.0f);
    EXPECT_FALSE(engine.object(std::string("@Signs/") + c.sign).activeSelf());
}

// With 0 keys the count stays 0 and the door stays locked. With 1 or 2 keys exactly one is spent,
// leaving 0 or 1, and the door opens without a second tap.
INSTANTIATE_TEST_SUITE_P(Keys, LockedDoors,
                         ::testing::Values(LockedCase{0, 0, "door_locked", "DoorLocked",
                                                      "doorLocked"},
                                           LockedCase{1, 0, "door_unlock", "KeyUsed", "doorOpen"},
                                           LockedCase{2, 1, "door_unlock", "KeyUsed", "doorOpen"}));

// The text in `what` appears only in failure messages; the other fields set up the one condition
// that should make the tap fail.
struct IgnoredTapCase {
    const char* what;
    float z;
    const char* extraSets;
    bool playerDead;
};

class IgnoredTaps : public Doors, public ::testing::WithParamInterface<IgnoredTapCase> {};

TEST_P(IgnoredTaps, LeaveTheDoorAsItWas) {
    const IgnoredTapCase c = GetParam();
    build(door("Door", 0, c.z, c.extraSets));
    engine.get<game::PlayerHealth>("@Player").playerIsDead = c.playerDead;
    tap();
    EXPECT_EQ(leaf().tag(), "doorClosed") << c.what;
    // Asked without a clip name, so any animation at all would fail the test, not just the opening
    // one.
    EXPECT_FALSE(leaf().get<Animation>().isPlaying()) << c.what;
}

// Each row breaks a single condition. The first puts the door at 4 with everything else in order;
// the other two keep it at 2, within reach, and change the layer or the player.
INSTANTIATE_TEST_SUITE_P(Reach, IgnoredTaps,
                         ::testing::Values(IgnoredTapCase{"beyond 3 units", 4, "", false},
                                           IgnoredTapCase{"off layer 9", 2, R"(, "Leaf:layer": 0)",
                                                          false},
                                           IgnoredTapCase{"player dead", 2, "", true}));

TEST_F(Doors, ADrawerOpensOnceAndACabinetEveryTime) {
    build(R"(
  - prefab: drawer
    name: Chest
    position: [-0.5, 0.95, 1.8]
    rotation: [0, 180, 0]
  - prefab: cabinet
    name: Cabinet
    position: [0.6, 1, 2]
    rotation: [0, 180, 0]
  - name: CabinetTaps
    components: [OpenLocker: {Cabinetljud: cabinet_open}]
)");
    // The two taps aim at different parts of the screen, left of the middle for the drawer and
    // right of it for the cabinet, so neither can hit the other piece.
    const Vec2 drawer = screenAt(0.4f, 0.5f);
    const Vec2 cabinet = screenAt(0.65f, 0.5f);
    GameObject& slide = engine.object("@Chest/Drawer");
    tap(drawer);
    EXPECT_TRUE(slide.get<Animation>().isPlaying("openDrawer"));
    EXPECT_EQ(slide.tag(), "Untagged");
    EXPECT_EQ(soundsPlaying("drawer_open"), 1);
    // The first sound must end before the second tap; then a count of 0 shows that the tap started
    // nothing, as the drawer lost its tag when it opened.
    engine.stepSeconds(1.0f);
    tap(drawer);
    EXPECT_EQ(soundsPlaying("drawer_open"), 0);

    Animation& door = engine.object("@Cabinet/DoorLeaf").get<Animation>();
    tap(cabinet);
    EXPECT_TRUE(door.isPlaying("OpenDoorV"));
    EXPECT_EQ(soundsPlaying("cabinet_open"), 1);
    EXPECT_EQ(engine.object("@Cabinet/DoorLeaf").tag(), "cabinet");  // it can be tapped again
}

TEST_F(Doors, TwoFingersDownTogetherAreHandledInTouchOrderEachWithItsRay) {
    build(door("Left", -1.1f, 2, R"(, "Leaf:tag": doorLocked)") +
          door("Right", 1.1f, 2, R"(, "Leaf:tag": doorLocked)"));
    keys() = 1;
    const Vec2 left = screenAt(0.25f, 0.5f);
    const Vec2 right = screenAt(0.75f, 0.5f);
    // Finger 3 goes down before finger 1, and both before a single step. That separates the order
    // of touching from the order of the finger numbers: handled by number, the left door would
    // have got the key.
    engine.engine().input().pointerDown(3, right);
    engine.engine().input().pointerDown(1, left);
    engine.step();

    // The right door's finger came first and took the only key.
    EXPECT_EQ(leaf("Right").tag(), "Untagged");
    EXPECT_EQ(leaf("Left").tag(), "doorLocked");
    EXPECT_EQ(soundsPlaying("door_unlock"), 1);
    EXPECT_EQ(soundsPlaying("door_locked"), 1);
    EXPECT_EQ(keys(), 0);
}

TEST_F(Doors, ASwingingDoorLetsOnlyThePlayerThroughAndIsSolidAgainAtTheNextContact) {
    build(door("Door", 0, 2) + body("Walker", "Player") + body("Cat", "Untagged"));
    // Ignoring a collision is a matter of pairs, so the same leaf can let the walker pass and
    // still block the cat.
    Collider& leafCollider = *leaf().findAll<Collider>().front();
    Collider& walker = engine.object("@Walker").get<Collider>();
    Collider& cat = engine.object("@Cat").get<Collider>();
    Physics& physics = engine.engine().physics();

    tap();
    moveTo("@Walker", {0, 1, 1.8f});
    moveTo("@Cat", {0.5f, 1, 1.8f});
    EXPECT_TRUE(physics.collisionIgnored(leafCollider, walker));
    EXPECT_FALSE(physics.collisionIgnored(leafCollider, cat));

    // The walker leaves while the swing finishes, because solidity returns at a new contact and
    // not when the time is up.
    moveTo("@Walker", {50, 50, 50});
    engine.stepSeconds(1.0f);
    // This is where the open leaf stands. The cellar test puts an open leaf at (-0.95, 1.25,
    // -0.95) from its door, which for a door at z 2 means (-0.95, 1.25, 1.05).
    moveTo("@Walker", {-0.9f, 1, 1.2f});
    EXPECT_FALSE(physics.collisionIgnored(leafCollider, walker));
}

TEST_F(Doors, TheFifthStrikeBreaksTheDoorAndItsHolderGoesTwoSecondsLater) {
    build(door("Door", 0, 6) + body("Hand", "monsterHandDoor"));
    const Vec3 inStrikeVolume{0, 1.3f, 5.5f};
    const Vec3 away{50, 50, 50};
    // Each blow needs a fresh entry into the volume, so the hand is taken away after every strike.
    // Resting inside would not give four counted blows.
    for (int strike = 1; strike <= 4; ++strike) {
        moveTo("@Hand", inStrikeVolume);
        moveTo("@Hand", away);
    }
    DoorHealth& health = engine.get<DoorHealth>("@Door/Holder");
    EXPECT_EQ(health.doorHealth, 90 - 4 * game::MonsterHandHitDoor::kDamage);
    EXPECT_FALSE(health.doorDead);
    // Set again just before the last blow, so that the check below shows the breaking itself
    // clears it.
    engine.get<AIfollow>("@Mom").breakDoor = true;
    engine.stepSeconds(1.5f);  // the earlier blows have died away

    moveTo("@Hand", inStrikeVolume);
    EXPECT_TRUE(health.doorDead);
    // The leaf and its knob: nothing of the intact door is left hanging in the air.
    const auto looks = leaf().findAllInChildren<MeshRenderer>(true);
    // Guards the loop that follows, which would pass without testing anything on an empty list and
    // would miss the knob if only the leaf were found.
    EXPECT_GT(looks.size(), 1u);
    for (MeshRenderer* look : looks) EXPECT_FALSE(look->enabled()) << look->gameObject().name();
    for (Collider* c : leaf().findAll<Collider>()) EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(engine.object("@Door/Broken").activeSelf());
    EXPECT_FALSE(engine.object("@Door/Holder/DoorStop").activeSelf());
    EXPECT_FALSE(engine.object("@Door/Holder/Triggers").activeSelf());
    EXPECT_FALSE(engine.get<AIfollow>("@Mom").breakDoor);
    EXPECT_EQ(soundsPlaying("door_smash"), 2);  // the hand's blow and the break

    // The checks at 1.9 and 2.1 seconds close in on the two-second delay. Broken is a sibling of
    // Holder, so it remains when Holder is removed.
    engine.stepSeconds(1.9f);
    EXPECT_TRUE(engine.scene().findPath("@Door/Holder"));
    engine.stepSeconds(0.2f);
    EXPECT_FALSE(engine.scene().findPath("@Door/Holder"));
    EXPECT_TRUE(engine.scene().findPath("@Door/Broken"));
}

TEST_F(Doors, TheMonsterStandingBeforeABreakableDoorIsToldUntilSheLeaves) {
    // The body named Her only carries the Enemy tag into the trigger. The flag is raised on Mom,
    // since door() wires the trigger to her, and the walker at the same spot must not raise it.
    build(door("Door", 0, 6) + body("Her", "Enemy") + body("Walker", "Player"));
    AIfollow& mom = engine.get<AIfollow>("@Mom");
    moveTo("@Walker", {0, 1, 4.5f});
    EXPECT_FALSE(mom.breakDoor);
    moveTo("@Her", {0, 1, 4.5f});
    EXPECT_TRUE(mom.breakDoor);
    moveTo("@Her", {50, 50, 50});
    EXPECT_FALSE(mom.breakDoor);
}

TEST_F(Doors, TheOpenCellarDoorSlamsOnceBehindThePlayerAndIsThenAClosedDoor) {
    // To start open, the door needs its tag, its flag, the leaf's position and rotation, and the
    // Carve object set to agree with each other, as no swing has brought them there.
    build(door("Cellar", 0, 2,
               R"(, "Leaf:tag": doorOpen, "Leaf:DoorOpenClosed.doorOpen": true,)"
               R"( "Leaf:position": [-0.95, 1.25, -0.95], "Leaf:rotation": [0, 90, 0],)"
               R"( "Carve:active": true)") +
          body("Walker", "Player") + R"(
  - name: Slam
    layer: 2
    position: [0, 1, 10]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 1]}
      - DoorCellarClosed: {animationHolder: "@Cellar/Leaf", doorClosedLjud: door_slam}
)");
    moveTo("@Walker", {0, 1, 10});
    EXPECT_TRUE(leaf("Cellar").get<Animation>().isPlaying("DoorCloseCellar"));
    EXPECT_EQ(soundsPlaying("door_slam"), 1);
    // The trigger object removes itself on the first entry, which is why the walker's second visit
    // further down is silent.
    EXPECT_FALSE(engine.scene().findPath("@Slam"));
    EXPECT_EQ(leaf("Cellar").tag(), "Untagged");
    EXPECT_FALSE(engine.object("@Cellar/Carve").activeSelf());

    engine.stepSeconds(1.1f);
    EXPECT_EQ(leaf("Cellar").tag(), "doorClosed");
    EXPECT_FALSE(state("Cellar").doorOpen);
    engine.stepSeconds(1.0f);  // the slam's sound has died away
    moveTo("@Walker", {50, 50, 50});
    moveTo("@Walker", {0, 1, 10});
    EXPECT_EQ(soundsPlaying("door_slam"), 0);

    tap();  // the shut leaf, as any closed door
    EXPECT_TRUE(leaf("Cellar").get<Animation>().isPlaying("dooropen"));
}

}  // namespace
}  // namespace velmora::testing
