/*
 * Tests the small components around the monster, mostly in scenes of a few objects written out as
 * text. The sound tests share a fixture that loads its scene and runs one frame; after that the
 * methods are called directly and the effect is read from the flags, the clip and the start count.
 * Trigger handlers are called with a collider picked by hand, so nothing has to move or overlap.
 * Only the strike test needs the whole hunter rig, because damage depends on her attack flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/ui.h"
#include "game/monster/DestroyMonsterHeads.h"
#include "game/monster/EnemyOpenDoors.h"
#include "game/monster/FootstepSoundMonster.h"
#include "game/monster/MonsterHandHitDoor.h"
#include "game/monster/PLaySoundeffects.h"
#include "game/monster/VelmoraGone.h"
#include "game/monster/hitPlayer.h"
#include "game/monster/monsterBreathing.h"
#include "game/monster/monsterHandHitGardeDoor.h"
#include "game/world/DoorHealth.h"
#include "game/world/gardeDoorHealth.h"
#include "tests/game/monster/hunter_rig.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// No source plays on awake, so a playing source in these tests was started by the component beside
// it. Steps and breath loop; the roar source does not.
constexpr const char* kSounds = R"(
objects:
  - name: Steps
    components:
      - AudioSource: {loop: true, playOnAwake: false}
      - FootstepSoundMonster: {footstepwalk: monster_footsteps_walk, footstepHunt: monster_footsteps_hunt}
  - name: Breath
    components:
      - AudioSource: {loop: true, playOnAwake: false}
      - monsterBreathing: {walkBreath: monster_breathing_walk, huntBreath: monster_breathing_hunt}
  - name: Roar
    components:
      - AudioSource: {playOnAwake: false}
      - PLaySoundeffects: {monsterRoarLjud: monster_roar, monsterRoarLjud2: monster_roar2}
)";

class MonsterSounds : public ::testing::Test {
  protected:
    // The frame lets the components set themselves up: the tests expect the walking clip on the
    // source before they have called anything.
    void SetUp() override {
        engine.load(kSounds);
        engine.step();
    }
    AudioSource& source(const std::string& path) { return engine.get<AudioSource>(path); }
    // Roars are not heard from the object's own source but from temporary ones put into the scene,
    // so those are counted. Each temporary flag adds one.
    size_t soundsAtPoints() {
        size_t count = 0;
        for (AudioSource* s : engine.scene().findObjectsOfType<AudioSource>())
            count += s->temporary;
        return count;
    }
    TestEngine engine;
};

// A restarted loop is playing just like an untouched one, so only the start count tells whether
// the second call was ignored. Walking and hunting replace each other without a stop between them;
// the stop clears both flags, which is why the same mode can start again afterwards.
TEST_F(MonsterSounds, FootstepsStartEachModeOnceAndAgainOnlyAfterAStop) {
    FootstepSoundMonster& steps = engine.get<FootstepSoundMonster>("@Steps");
    AudioSource& own = source("@Steps");
    EXPECT_EQ(own.clip, steps.footstepwalk);
    EXPECT_FALSE(own.isPlaying());

    steps.FootstepHunt();
    const auto started = own.startCount();
    steps.FootstepHunt();
    EXPECT_EQ(own.startCount(), started);
    EXPECT_EQ(own.clip, steps.footstepHunt);
    EXPECT_TRUE(steps.hunting && !steps.walking);

    steps.FootstepWalk();
    EXPECT_EQ(own.clip, steps.footstepwalk);
    EXPECT_TRUE(steps.walking && !steps.hunting);

    steps.FootstepStop();
    EXPECT_FALSE(own.isPlaying());
    EXPECT_FALSE(steps.walking || steps.hunting);
    steps.FootstepWalk();
    EXPECT_TRUE(own.isPlaying());
    EXPECT_GT(own.startCount(), started);
}

// Same pattern as the footsteps: a repeated call leaves the start count alone, while a change of
// mode swaps the clip and starts the source anew.
TEST_F(MonsterSounds, BreathingSwitchesBetweenItsTwoLoops) {
    monsterBreathing& breath = engine.get<monsterBreathing>("@Breath");
    AudioSource& own = source("@Breath");
    EXPECT_EQ(own.clip, breath.walkBreath);
    breath.Walking();
    const auto started = own.startCount();
    breath.Walking();
    EXPECT_EQ(own.startCount(), started);
    breath.Hunting();
    EXPECT_EQ(own.clip, breath.huntBreath);
    EXPECT_TRUE(breath.hunting && !breath.walking);
    EXPECT_GT(own.startCount(), started);
}

// The breath loses 0.3 of its volume a second, so one frame leaves 1 - 0.3 / 60 = 0.995 and
// silence takes about 3.33 s. After the first frame and 3.2 s some 0.035 is left and the fade is
// still on; 0.2 s later it has ended at 0, with the source still running. The footsteps stop in
// the very first frame.
TEST_F(MonsterSounds, FadesSilenceTheFootstepsAtOnceButLetTheBreathRunOn) {
    FootstepSoundMonster& steps = engine.get<FootstepSoundMonster>("@Steps");
    monsterBreathing& breath = engine.get<monsterBreathing>("@Breath");
    steps.FootstepWalk();
    breath.Walking();
    steps.fadeDown = true;
    breath.fadeDown = true;
    engine.step();
    EXPECT_FALSE(source("@Steps").isPlaying());
    EXPECT_TRUE(source("@Breath").isPlaying());
    EXPECT_NEAR(source("@Breath").volume(), 1 - 0.3f / 60, 1e-5f);
    engine.stepSeconds(3.2f);
    EXPECT_TRUE(breath.fadeDown);
    engine.stepSeconds(0.2f);
    EXPECT_FALSE(steps.fadeDown);
    EXPECT_FALSE(breath.fadeDown);
    EXPECT_EQ(source("@Breath").volume(), 0);
    EXPECT_TRUE(source("@Breath").isPlaying());
}

// The two roars have separate flags, so the second one sounds although the first is already marked
// as played. No frame runs in this test, so the temporary sources stay countable to the end.
TEST_F(MonsterSounds, EachRoarPlaysOnceUntilItsFlagIsClearedAndNeverOverItsOwnSource) {
    PLaySoundeffects& roars = engine.get<PLaySoundeffects>("@Roar");
    roars.playRoar();
    roars.playRoar();
    EXPECT_EQ(soundsAtPoints(), 1u);
    EXPECT_TRUE(roars.soundPlaying);
    roars.playRoar2();
    EXPECT_EQ(soundsAtPoints(), 2u);

    // With the flag cleared, only the object's own source, already playing the same clip, can hold
    // the roar back. The refused call must not set the flag either.
    roars.soundPlaying = false;
    source("@Roar").clip = roars.monsterRoarLjud;
    source("@Roar").play();
    roars.playRoar();
    EXPECT_EQ(soundsAtPoints(), 2u);
    EXPECT_FALSE(roars.soundPlaying);
}

// The strike from the attack clip: claw marks on every call, damage only in an attack.
TEST(MonsterStrike, HitPAlwaysShowsTheClawMarksAndHurtsOnlyDuringAnAttack) {
    // The added objects follow the indentation of the rig's own list. The claw marks and the
    // script that shows them sit on one object, which the striker gets as its game controller.
    test::HunterRig rig(R"(
  - name: Claws
    components: [Image: {}, playerRiven: {rivMarks: "@Claws"}]
  - name: Striker
    components: [hitPlayer: {Mom: "@Mom", gameController: "@Claws"}]
)");
    rig.engine.step();
    Image& marks = rig.engine.get<Image>("@Claws");
    hitPlayer& strike = rig.engine.get<hitPlayer>("@Striker");
    strike.HitP();
    EXPECT_FLOAT_EQ(rig.health().health, 100);
    EXPECT_GT(marks.alpha(), 0.99f);
    rig.engine.stepSeconds(5);
    // Set right before the strike with no frame between them, so her own update can't change the
    // flag first.
    rig.hunter().attackingPlayer = true;
    strike.HitP();
    EXPECT_FLOAT_EQ(rig.health().health, 75);
    EXPECT_GT(marks.alpha(), 0.99f);
}

// Both kinds of door health sit on one object and both hit scripts on one volume, so a single
// scene serves for doors and wardrobes. The hand differs from the player by its tag.
constexpr const char* kDoors = R"(
objects:
  - name: Door
    components: [DoorHealth: {}, gardeDoorHealth: {}]
  - name: DoorVolume
    components:
      - BoxCollider: {isTrigger: true}
      - MonsterHandHitDoor: {doorSmashLjud: door_smash, doorHealthHolder: "@Door"}
      - monsterHandHitGardeDoor: {doorSmashLjud: door_smash, doorHealthHolder: "@Door"}
  - name: Claw
    tag: monsterHandDoor
    components: [BoxCollider: {isTrigger: true}]
  - name: Player
    tag: Player
    components: [BoxCollider: {}]
)";

TEST(MonsterHand, OnlyTheHandWearsDownDoorsAndWardrobeDoors) {
    TestEngine engine;
    engine.load(kDoors);
    Collider& claw = engine.get<BoxCollider>("@Claw");
    Collider& player = engine.get<BoxCollider>("@Player");
    auto& door = engine.get<MonsterHandHitDoor>("@DoorVolume");
    auto& wardrobe = engine.get<monsterHandHitGardeDoor>("@DoorVolume");
    door.onTriggerEnter(player);
    wardrobe.onTriggerEnter(player);
    EXPECT_EQ(engine.get<DoorHealth>("@Door").doorHealth, 90);
    EXPECT_EQ(engine.get<gardeDoorHealth>("@Door").doorHealth, 90);
    for (int blow = 0; blow < 5; ++blow) door.onTriggerEnter(claw);
    for (int blow = 0; blow < 6; ++blow) wardrobe.onTriggerEnter(claw);
    EXPECT_EQ(engine.get<DoorHealth>("@Door").doorHealth, 0);       // the fifth blow breaks it
    EXPECT_EQ(engine.get<gardeDoorHealth>("@Door").doorHealth, 0);  // the sixth
    size_t smashes = 0;
    for (AudioSource* s : engine.scene().findObjectsOfType<AudioSource>()) smashes += s->temporary;
    // One smash for each blow, 5 + 6 = 11; the two touches by the player made no sound.
    EXPECT_EQ(smashes, 11u);
}

// The stranger is not the agent named in the opener: its Enemy tag is enough to open the door,
// while the one brought to a halt is Mom, who never touched the volume.
TEST(MonsterDoors, AnyEnemyOpensTheDoorAndTheNamedAgentStops) {
    TestEngine engine;
    engine.load(R"(
objects:
  - name: DoorLeaf
    components: [Animation: {playAutomatically: false}]
  - name: Mom
    components: [NavMeshAgent: {speed: 2.2}]
  - name: Opener
    components: [BoxCollider: {isTrigger: true}, EnemyOpenDoors: {doorAnimation: "@DoorLeaf", enemy: "@Mom"}]
  - name: Stranger
    tag: Enemy
    components: [BoxCollider: {}]
  - name: Player
    tag: Player
    components: [BoxCollider: {}]
)");
    Animation& leaf = engine.get<Animation>("@DoorLeaf");
    // The opener plays the clip by the name OpenDoor, so it has to be on the leaf under that name
    // before the trigger fires.
    leaf.addClip(engine.engine().assets().load<AnimationClip>("dooropen"), "OpenDoor");
    auto& opener = engine.get<EnemyOpenDoors>("@Opener");
    opener.onTriggerEnter(engine.get<BoxCollider>("@Player"));
    EXPECT_FALSE(leaf.isPlaying("OpenDoor"));
    EXPECT_FLOAT_EQ(engine.get<NavMeshAgent>("@Mom").speed, 2.2f);
    opener.onTriggerEnter(engine.get<BoxCollider>("@Stranger"));
    EXPECT_TRUE(leaf.isPlaying("OpenDoor"));
    EXPECT_EQ(engine.get<NavMeshAgent>("@Mom").speed, 0);
}

// The limit is strict: -12 stays and -12.5 is lifted. Only the height changes; x and z are kept.
TEST(MonsterLeftovers, AFallenFigureComesBackAboveTheFloorButNotAtTheLimitItself) {
    TestEngine engine;
    engine.load(R"(
objects:
  - name: AtLimit
    position: [3, -12, 4]
    components: [VelmoraGone: {}]
  - name: Fallen
    position: [3, -12.5, 4]
    components: [VelmoraGone: {}]
)");
    engine.step();
    EXPECT_EQ(engine.object("@AtLimit").transform().position(), Vec3(3, -12, 4));
    EXPECT_EQ(engine.object("@Fallen").transform().position(), Vec3(3, 1.564775f, 4));
    EXPECT_TRUE(engine.log().contains("FAlling!!"));
}

// Checked on both sides of the limit, at 1.9 s and 2.1 s.
TEST(MonsterLeftovers, TheHeadsRemoveThemselvesAfterTwoSeconds) {
    TestEngine engine;
    engine.load("objects: [{name: Heads, components: [DestroyMonsterHeads: {}]}]");
    engine.stepSeconds(1.9f);
    EXPECT_TRUE(engine.scene().findPath("@Heads"));
    engine.stepSeconds(0.2f);
    EXPECT_FALSE(engine.scene().findPath("@Heads"));
}

}  // namespace
}  // namespace velmora::game
