// The ghost girl on a small floor: a player standing at the origin facing +z, she a few
// units away on the same floor.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics.h"
#include "game/monster/GhostGirlUpper.h"
#include "game/monster/NPCMovement.h"
#include "game/monster/SafeFallScript.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthOwn.h"
#include "game/world/GoDownStairs.h"
#include "game/world/GoUpstairs.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The heights fit together: the floor's top is at -0.5 + 0.5 = 0, and a player 1.8 tall centred at
// 0.9 stands exactly on it, with his eye at 1.6. He carries both health components, so the scene
// serves either kind of stalker. One object, Marks, fills all the display references that they ask
// for.
constexpr const char* kFloorAndPlayer = R"(
objects:
  - name: Floor
    tag: Terrain
    layer: 8
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [80, 1, 80]}]
  - name: GameController
    components: [WhenScenStarts: {}]
  - name: ScreenSound
    components: [AudioSource: {playOnAwake: false}, PlayMusic: {}]
  - name: Marks
    components: [Image: {}, Slider: {}, MeshFilter: {mesh: box}, MeshRenderer: {}]
  - name: Player
    tag: Player
    position: [0, 0.9, 0]
    components:
      - CharacterController: {height: 1.8, radius: 0.35}
      - PlayerHealth:
          target: "@Velmora"
          playerHead: "@Player/Eye"
          gameController: "@GameController"
          screenSoundHolder: "@ScreenSound"
          healthSlider: "@Marks"
          bloodScreenVelmora: "@Marks"
          HealthDownSpeed: 10
      - PlayerHealthOwn:
          target: "@Velmora"
          staticRenderer: "@Marks"
          screenSoundHolder: "@ScreenSound"
          healthDecayRate: 5
    children:
      - {name: SightRight, position: [0.2, 0.35, 0]}
      - {name: SightLeft, position: [-0.2, 0.35, 0]}
      - name: Eye
        tag: MainCamera
        position: [0, 0.7, 0]
        components: [Camera: {}]
)";

// Escapes land in x 30..32, z 30..32, well away from everything else.
constexpr const char* kStalkerFields = R"(
          minimumRange: 3
          middleRange: 7
          maximumRange: 14
          killTime: 30
          teleportRepeating: 10
          teleportPositionXmin: 30
          teleportPositionXmax: 32
          teleportPositionZmin: 30
          teleportPositionZmax: 32
          enemySightedSound: velmora_sighted
          enemySightedSoundFar: velmora_sighted_far)";

// The component name is a parameter, so NPCMovement and GhostGirlUpper get the same ranges and the
// same escape area. Extra fields are joined directly to the last one and must begin with a newline
// and the field indentation. Her capsule is 1.4 high and centred at 0.7, so she stands on the
// floor, 6 units ahead of the player and inside the middle range of 7.
std::string ghostGirl(const std::string& stalker, const std::string& extraFields = "") {
    return R"(
  - name: Velmora
    tag: velmora
    layer: 2
    position: [0, 0.7, 6]
    components:
      - Rigidbody: {freezeRotation: true}
      - CapsuleCollider: {radius: 0.3, height: 1.4}
      - )" +
           stalker + ":" + kStalkerFields + extraFields + R"(
    children:
      - {name: SightRight, position: [0.22, 0.45, 0]}
      - {name: SightLeft, position: [-0.22, 0.45, 0]}
)";
}

// Passed for NPCMovement only; the GhostGirlUpper tests pass their own text, mostly an empty one.
// A teleport height of 0.7 sets her capsule right on the floor after an escape.
constexpr const char* kHouseGhostFields = R"(
          player: "@Player"
          teleportPositionY: 0.7
          velmoraRight: "@Velmora/SightRight"
          velmoraLeft: "@Velmora/SightLeft"
          playerRight: "@Player/SightRight"
          playerLeft: "@Player/SightLeft")";

// An untagged box, neither ground nor player to her.
std::string box(const std::string& name, Vec3 at, Vec3 size) {
    auto triple = [](Vec3 v) {
        return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
               "]";
    };
    return "  - name: " + name + "\n    position: " + triple(at) +
           "\n    components: [BoxCollider: {size: " + triple(size) + "}]\n";
}

// Across the line between them, `z` in front of the player.
std::string wallAt(float z) {
    // 3 high around height 1, so it reaches from -0.5 to 2.5: above the eye at 1.6 and with no gap
    // at the floor.
    return box("Wall", {0, 1, z}, {4, 3, 0.2f});
}

// The same limits as the teleport fields above, so the two have to change together. Height is left
// out, as the stairs alter it.
bool inEscapeStrip(Vec3 p) {
    return p.x >= 30 && p.x <= 32 && p.z >= 30 && p.z <= 32;
}

// One small floor with the player and the ghost girl, the first frame not yet run.
struct Ground {
    // Loads without running a frame, so a test can still move her, change her tag or set fields
    // before she makes her first decision.
    explicit Ground(const std::string& extra = "", const std::string& stalker = "NPCMovement",
                    const std::string& fields = kHouseGhostFields) {
        engine.load(std::string(kFloorAndPlayer) + ghostGirl(stalker, fields) + extra);
    }
    // Fits only grounds built with NPCMovement; the GhostGirlUpper tests fetch their component
    // themselves.
    NPCMovement& ghost() { return engine.get<NPCMovement>("@Velmora"); }
    PlayerHealth& health() { return engine.get<PlayerHealth>("@Player"); }
    Transform& her() { return engine.object("@Velmora").transform(); }
    Transform& player() { return engine.object("@Player").transform(); }
    // Rays and overlaps work on the physics side's positions. Without the sync, a teleport called
    // directly after a move could still meet the colliders at their old places.
    void place(Transform& who, Vec3 at) {
        who.setPosition(at);
        engine.engine().physics().syncTransforms();
    }
    // Yaw 0 faces +z, towards her; 180 turns his back on her.
    void turnPlayer(float yaw) { player().setEulerAngles({0, yaw, 0}); }
    TestEngine engine;
};

// Visibility and drain are separate questions: behind the wall she still lies in the view cone and
// counts as visible, but no body line gets through, so neither the health nor the sound reacts.
// Thirty frames give the drain half a second to show. The idle state and the rate of 30 are
// checked only where she drains.
TEST(StalkerSighting, SeenCloseSheDrainsOnlyWhileABodyLineReachesThePlayer) {
    struct Case {
        const char* what;
        std::string extra;
        bool drains;
    };
    for (const Case& c : {Case{"clear view", "", true}, Case{"wall between", wallAt(3), false}}) {
        SCOPED_TRACE(c.what);
        Ground ground(c.extra);
        ground.engine.step(30);
        EXPECT_TRUE(ground.ghost().isVisible) << "only the view cone hides her";
        EXPECT_EQ(ground.health().health < 100, c.drains);
        EXPECT_EQ(ground.ghost().hasPlayedSeenSound, c.drains);
        if (c.drains) {
            EXPECT_EQ(ground.ghost().myState, NPC::Idle);
            EXPECT_FLOAT_EQ(ground.health().healthDecayRateBlood, 30);
        }
    }
}

// At 20 she is beyond the maximum range of 14, and the wall stands halfway. She is set to chase
// beforehand, so an idle state afterwards means the line to the player stopped her, and an
// unchanged one means it was blocked.
TEST(StalkerSighting, FarAwaySheOnlyStopsWhenTheLineFromHerMeetsThePlayer) {
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "wall between" : "clear view");
        Ground ground(wall ? wallAt(10) : "");
        ground.place(ground.her(), {0, 0.7f, 20});
        ground.ghost().myState = NPC::Chasing;
        ground.engine.step();
        EXPECT_TRUE(ground.ghost().isVisible);
        EXPECT_EQ(ground.ghost().myState, wall ? NPC::Chasing : NPC::Idle);
        EXPECT_FLOAT_EQ(ground.health().health, 100) << "no drain from that far";
    }
}

// Looking away is not enough by itself: the sound of having been seen has to come first. The two
// runs differ only in whether he faces her during the first ten frames. In the first run the
// escape comes in the very next frame after he turns, and it re-arms the sound; in the second she
// stays near.
TEST(StalkerEscape, SheVanishesWhenThePlayerLooksAwayOnlyAfterAStinger) {
    for (const bool seenFirst : {true, false}) {
        SCOPED_TRACE(seenFirst ? "seen, then looked away from" : "never seen");
        Ground ground;
        if (!seenFirst) ground.turnPlayer(180);
        ground.engine.step(10);
        EXPECT_EQ(ground.ghost().hasPlayedSeenSound, seenFirst);
        EXPECT_FALSE(inEscapeStrip(ground.her().position()));

        ground.turnPlayer(180);
        ground.engine.step();
        EXPECT_EQ(inEscapeStrip(ground.her().position()), seenFirst);
        EXPECT_FALSE(ground.ghost().hasPlayedSeenSound) << "re-armed while out of view";
    }
}

TEST(StalkerTeleport, SheJumpsBehindThePlayerOnlyUnseenAndOntoTerrain) {
    struct Case {
        const char* what;
        float playerYaw;
        std::string extra;
        bool jumps;
    };
    // Facing away (yaw 180), the point behind him is (0, 0.9, 3).
    const Case cases[] = {
        {"unseen over the floor", 180, "", true},
        {"in view", 0, "", false},
        {"unseen over a rug", 180, box("Rug", {0, 0.05f, 3}, {2, 0.1f, 2}), false},
    };
    // The rug is 0.1 thick and covers z 2 to 4, so straight down from the landing point at z 3 it
    // lies above the floor. It has no Terrain tag, and that refuses the jump although there is
    // terrain right below it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground ground(c.extra);
        // Off to the side at 8 units she is away from the landing point, yet within the view of a
        // player facing +z, which the second row needs.
        ground.place(ground.her(), {2, 0.7f, 8});
        ground.turnPlayer(c.playerYaw);
        ground.engine.step();
        // Read after the frame, as she may have walked during it; the teleport alone is measured.
        // A refused jump must not move her at all, hence the exact comparison.
        const Vec3 before = ground.her().position();
        ground.ghost().TeleportEnemy();
        const Vec3 behind{0, 0.9f, 3};
        if (c.jumps) {
            EXPECT_LT(distance(ground.her().position(), behind), 1e-4f);
        } else {
            EXPECT_EQ(ground.her().position(), before);
        }
    }
}

// Her period here is 10 * 1.3 = 13 s, counted from the last time she was switched on. After 12.5 s
// she must not yet be behind him, after 13.1 s she must. The second off and on comes without a
// frame in between.
TEST(StalkerTeleport, SwitchedOffAndOnAgainSheGoesOnJumpingWithHerPeriod) {
    Ground ground;
    ground.turnPlayer(180);
    ground.engine.step();
    GameObject& her = ground.engine.object("@Velmora");
    her.setActive(false);
    ground.engine.step();
    her.setActive(true);
    her.setActive(false);  // and once more: one run of jumps, not two
    her.setActive(true);
    ground.place(ground.her(), {2, 0.7f, 8});
    const float period = ground.ghost().teleportRepeating * 1.3f;
    ground.engine.stepSeconds(period - 0.5f);
    EXPECT_GT(distance(ground.her().position(), {0, 0.9f, 3}), 1) << "not before her period";
    ground.engine.stepSeconds(0.6f);
    // Within one unit rather than at the exact point, since she may already have walked on in the
    // frames after her jump.
    EXPECT_LT(distance(ground.her().position(), {0, 0.9f, 3}), 1) << "behind him";
}

TEST(StalkerGround, OnlyTerrainUnderHerLetsHerWalk) {
    for (const bool terrain : {true, false}) {
        SCOPED_TRACE(terrain ? "on the Terrain floor" : "on an untagged crate");
        // The crate's top is at 2 and she is put at 2.75 with half a height of 0.7, so her feet
        // start 0.05 above it. At (6, 6) she is clear of the crate, which covers x -2 to 2 and z 8
        // to 12.
        Ground ground(box("Crate", {0, 1, 10}, {4, 2, 4}));
        // With his back turned the player can't stop her by seeing her, so standing still can only
        // come from the ground.
        ground.turnPlayer(180);
        ground.place(ground.her(), terrain ? Vec3{6, 0.7f, 6} : Vec3{0, 2.75f, 10});
        ground.engine.step(60);
        const Vec3 velocity = ground.engine.get<Rigidbody>("@Velmora").velocity();
        EXPECT_EQ(ground.ghost().isGrounded, terrain);
        // The vertical part is left out so that falling or settling does not pass for walking.
        EXPECT_EQ(glm::length(Vec3{velocity.x, 0, velocity.z}) > 1, terrain);
    }
}

// With isWraith off, her state follows from the distance and from whether she is already chasing.
// A chase goes on at every distance listed. Without one she roams at 2, below the minimum of 3,
// and at 20, beyond the maximum of 14, and runs away at 10, between the middle range of 7 and the
// maximum.
TEST(StalkerPlainDecisions, TheBandsChooseChaseFlightOrRoaming) {
    struct Case {
        float distance;
        bool chasing;
        NPC expected;
    };
    const Case cases[] = {
        {2, true, NPC::Chasing},    {2, false, NPC::FreeRoam},     {20, true, NPC::Chasing},
        {20, false, NPC::FreeRoam}, {10, false, NPC::RunningAway}, {10, true, NPC::Chasing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + (c.chasing ? " chasing" : " not chasing"));
        Ground ground("", "NPCMovement",
                      std::string(kHouseGhostFields) + "\n          isWraith: false");
        ground.ghost().isNpcChasing = c.chasing;
        // At the player's own height of 0.9, so the distance between them is exactly z.
        ground.place(ground.her(), {0, 0.9f, c.distance});
        ground.engine.step();
        EXPECT_EQ(ground.ghost().myState, c.expected);
    }
}

// The floor ends at 40, so at (60, 60) nothing holds her. Her feet start at -6.7 and the volume's
// top is at -9.5, a fall of 2.8 units, which takes about 0.76 s at a gravity of 9.8; 1.5 s leaves
// ample time. Without her tag she goes through the trigger and keeps falling.
TEST(StalkerCatch, FallingIntoTheCatchVolumeSendsOnlyHerBack) {
    const std::string catchVolume = R"(
  - name: Catch
    layer: 2
    position: [60, -10, 60]
    components:
      - BoxCollider: {isTrigger: true, size: [10, 1, 10]}
      - SafeFallScript: {velmoraScript: "@Velmora"}
)";
    for (const char* tag : {"velmora", "Untagged"}) {
        SCOPED_TRACE(tag);
        Ground ground(catchVolume);
        ground.engine.object("@Velmora").setTag(tag);
        // Keeps her from walking, so she drops straight into the volume and is still inside the
        // strip when it is checked.
        ground.ghost().moveSpeed = 0;
        ground.place(ground.her(), {60, -6, 60});
        ground.engine.stepSeconds(1.5f);
        EXPECT_EQ(inEscapeStrip(ground.her().position()), std::string(tag) == "velmora");
    }
}

TEST(StalkerStairs, TheLastStairPassedSetsHerEscapeHeight) {
    Ground ground(R"(
  - name: Stairs
    components:
      - GoDownStairs: {ghostGirl: "@Velmora"}
      - GoUpstairs: {ghostGirl: "@Velmora"}
)");
    GameObject& stairs = ground.engine.object("@Stairs");
    Collider& body = ground.engine.get<CharacterController>("@Player");
    Collider& floor = ground.engine.get<BoxCollider>("@Floor");
    // Down sets -6 and up sets -2. The last call repeats the downward stair with the floor's
    // collider, and a height still at -2 shows that it was ignored.
    stairs.get<GoDownStairs>().onTriggerEnter(body);
    EXPECT_FLOAT_EQ(ground.ghost().teleportPositionY, -6);
    stairs.get<GoUpstairs>().onTriggerEnter(body);
    EXPECT_FLOAT_EQ(ground.ghost().teleportPositionY, -2);
    stairs.get<GoDownStairs>().onTriggerEnter(floor);
    EXPECT_FLOAT_EQ(ground.ghost().teleportPositionY, -2) << "only the player counts";
}

// The twin of the levels without the mother: the view cone alone sees her, a drain only
// sets the rate, and she jumps beside the player.
TEST(UpperStalker, EachBandSetsItsDrainRateAndABlockedLineSendsHerOn) {
    // The scene starts the rate at 5. Close, at 6, she sets 30; at 10, between 7 and 14, she sets
    // 20. Behind the wall the rate is still 5, so she left it alone and went on chasing.
    struct Case {
        const char* what;
        float z;
        std::string extra;
        NPC state;
        float rate;
    };
    const Case cases[] = {
        {"close", 6, "", NPC::Idle, 30},
        {"middle", 10, "", NPC::Idle, 20},
        {"close behind a wall", 6, wallAt(3), NPC::Chasing, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground ground(c.extra, "GhostGirlUpper", "");
        ground.place(ground.her(), {0, 0.7f, c.z});
        ground.engine.step();
        PlayerHealthOwn& health = ground.engine.get<PlayerHealthOwn>("@Player");
        EXPECT_EQ(ground.engine.get<GhostGirlUpper>("@Velmora").myState, c.state);
        EXPECT_FLOAT_EQ(health.healthDecayRate, c.rate);
        // The stare only writes the rate; taking health is the work of the attack object in the
        // next test, which this scene lacks.
        EXPECT_FLOAT_EQ(health.health, 100) << "her drain itself takes nothing";
    }
}

// What the stalker levels bind to her stare: the drain runs only while she stands seen
// within her range.
TEST(UpperStalker, HerAttackTakesHealthOnlyWhileSheStaresAtThePlayer) {
    struct Case {
        const char* what;
        float yaw;
        std::string extra;
        bool drained;
    };
    const Case cases[] = {
        {"seen close", 0, "", true},
        {"behind his back", 180, "", false},
        {"behind a wall", 0, wallAt(3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The attack object is added after the wall, if there is one, and handed to the health
        // component before the first frame. With it in place, the rate turns into lost health, but
        // only while she is seen and nothing blocks the line.
        Ground ground(c.extra + R"(
  - name: Attack
    components:
      - Animation: {clips: [Attack], playAutomatically: false}
      - GhostGirlAttack: {ghostGirl: "@Velmora", playerHealth: "@Player"}
)",
                      "GhostGirlUpper", "");
        PlayerHealthOwn& health = ground.engine.get<PlayerHealthOwn>("@Player");
        health.velmoraAnim = ground.engine.object("@Attack");
        ground.turnPlayer(c.yaw);
        ground.engine.stepSeconds(0.25f);  // not long enough for her to come round the wall
        EXPECT_EQ(health.health < 100, c.drained) << health.health;
    }
}

// Her downward ray starts at height 0, so this floor is lowered to a top at -1.
TEST(UpperStalker, UnseenSheLandsBesideThePlayerRaisedAboveTheGround) {
    // With the floor's centre at -1.5 its top is at -1, and the player at -0.1 stands on it, as
    // half his height is 0.9. She must land at -1 + 0.7 = -0.3, the ground height plus
    // teleportPositionYmax.
    Ground ground("", "GhostGirlUpper", "\n          teleportPositionYmax: 0.7");
    ground.place(ground.engine.object("@Floor").transform(), {0, -1.5f, 0});
    ground.place(ground.player(), {0, -0.1f, 0});
    ground.engine.step();
    GhostGirlUpper& ghost = ground.engine.get<GhostGirlUpper>("@Velmora");
    bool left = false, right = false;
    // The side is drawn anew for each jump. If both were equally likely, twenty jumps would all go
    // the same way with a chance of 2 * 0.5^20, about 2 in a million.
    for (int jump = 0; jump < 20; ++jump) {
        // Put back behind him before each jump, because she jumps only unseen and he faces +z.
        ground.place(ground.her(), {0, -0.3f, -8});
        ghost.TeleportEnemy();
        const Vec3 at = ground.her().position();
        EXPECT_NEAR(at.y, -0.3f, 1e-4f);
        // Three units to the left or to the right of a player standing at x 0.
        EXPECT_NEAR(std::abs(at.x), 3, 1e-4f);
        (at.x < 0 ? left : right) = true;
    }
    EXPECT_TRUE(left && right);
}

}  // namespace
}  // namespace velmora::game
