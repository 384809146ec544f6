/*
 * Runs the ambient scares in small scenes built from text: a trigger component sits on a volume at
 * the origin, bodies move in and out, and the tests read sounds, clips, active flags and what
 * still exists. Scares that behave alike share one parameterized test fed by a table, while those
 * with rules of their own get a separate test. Waits are stepped in game time, and some steps
 * serve only to let an earlier sound end before sounds are counted again.
 */
#include <gtest/gtest.h>

#include "engine/render.h"
#include "game/scares/GhostHaveLook.h"
#include "tests/game/scares/scare_stage.h"

namespace velmora::testing {
namespace {

// A figure carrying every clip the trigger scares start, the scene's scare sounds, and
// one hidden and one shown object for triggers to switch.
const std::string kProps = R"(
  - name: Figure
    components:
      - Animation: {clips: [ghostlookup, GhostRun2, GirlSee, DoorSlam], playAutomatically: false}
    children:
      - name: Body
        children: [{name: Head}, {name: ArmL}, {name: ArmR}]
      - name: Leaf
  - name: Sounds
    components:
      - PlaySounds: {doorSlam: door_slam, screamSound: ghost_scream, scareFace: scare_sting}
      - AudioSource: {playOnAwake: false}
      - playSoundEffects: {monsterHeadsSound: scare_sting}
  - {name: Hidden, active: false}
  - {name: Shown}
)";

class Scares : public ScareStage {
  protected:
    // For scares that need only the shared props and one volume. Tests with further objects or
    // other bodies call stage() themselves.
    void stageWith(const std::string& component) { stage(kProps + volume("Volume", component)); }
};

// Members that fire once for the player and then leave: they differ only in their sound,
// their clip, what they switch and how long they wait before going.
struct OneTimeScare {
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // The whole "Class: {...}" entry as it stands in the scene text. Its references must name
    // objects from kProps.
    const char* component;
    const char* sound;  // played at a point, or nullptr
    const char* clip;   // started on @Figure, or nullptr
    const char* shows;  // made active, or nullptr
    const char* hides;  // made inactive, or nullptr
    // Seconds from the player's entry until the volume goes; 0 means it leaves without a wait.
    float removedAfter;
};

class OneTimeScares : public Scares, public ::testing::WithParamInterface<OneTimeScare> {};

TEST_P(OneTimeScares, FireOnceForThePlayerAloneAndThenRemoveTheirVolume) {
    const OneTimeScare& scare = GetParam();
    stageWith(scare.component);

    // The wrong body goes first, while the scene is untouched, so that anything it set off would
    // be seen before the player adds his own effects.
    passThrough("@Other");
    if (scare.sound) {
        EXPECT_EQ(soundsPlaying(scare.sound), 0);
    }
    if (scare.clip) {
        EXPECT_FALSE(playing("@Figure", scare.clip));
    }
    EXPECT_FALSE(active("@Hidden"));
    EXPECT_TRUE(active("@Shown"));
    EXPECT_TRUE(exists("@Volume"));

    passThrough("@Walker");
    // The second walk shows that the scare fires once: a volume that is still waiting to be
    // removed must not play its sound again.
    passThrough("@Walker");
    if (scare.sound) {
        EXPECT_EQ(soundsPlaying(scare.sound), 1);
    }
    if (scare.clip) {
        EXPECT_TRUE(playing("@Figure", scare.clip));
    }
    if (scare.shows) {
        EXPECT_TRUE(active(scare.shows));
    }
    if (scare.hides) {
        EXPECT_FALSE(active(scare.hides));
    }

    // A scare without a wait is skipped here, since its volume may already be gone and 0 - 0.4
    // would be a negative time. For a wait of 3 the volume must stand after 2.6 s and be gone
    // after 2.9 s, both counted from the end of the walks, which come after the entry that started
    // the wait.
    if (scare.removedAfter > 0) {
        engine.stepSeconds(scare.removedAfter - 0.4f);
        EXPECT_TRUE(exists("@Volume"));
    }
    engine.stepSeconds(0.3f);
    EXPECT_FALSE(exists("@Volume"));
}

// The values follow the field order: name, component, sound, clip, shows, hides, removedAfter.
// Where a component takes soundHolder instead of a sound, the expected name is the one set on
// PlaySounds in kProps, such as ghost_scream from screamSound.
INSTANTIATE_TEST_SUITE_P(
    Family, OneTimeScares,
    ::testing::Values(
        OneTimeScare{"GhostLookUp",
                     "GhostLookUp: {Ghostljud: whisper_lookup, ghostanimation: \"@Figure\"}",
                     "whisper_lookup", "ghostlookup", nullptr, nullptr, 3},
        OneTimeScare{"SoundTriggerScream", "SoundTriggerScream: {soundHolder: \"@Sounds\"}",
                     "ghost_scream", nullptr, nullptr, nullptr, 2},
        OneTimeScare{"TriggerDoorSlam",
                     "TriggerDoorSlam: {animationHolder: \"@Figure\", soundHolder: \"@Sounds\"}",
                     "door_slam", "DoorSlam", nullptr, nullptr, 0},
        OneTimeScare{"KnarrIHus", "KnarrIHus: {knarrLjud: house_creak}", "house_creak", nullptr,
                     nullptr, nullptr, 0},
        OneTimeScare{"TriggerGhostManSit", "TriggerGhostManSit: {ghostMan: \"@Hidden\"}", nullptr,
                     nullptr, "@Hidden", nullptr, 0},
        OneTimeScare{"TriggerBabyLook", "TriggerBabyLook: {triggerParent: \"@Hidden\"}", nullptr,
                     nullptr, "@Hidden", nullptr, 0},
        OneTimeScare{"TriggerCrawlMan",
                     "TriggerCrawlMan: {crawlMan: \"@Hidden\", stopVelmora: \"@Shown\"}", nullptr,
                     nullptr, "@Hidden", "@Shown", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scares, GhostRunReplaysOnEachEntryUntilItsGhostHasRunOff) {
    stageWith("GhostRunScript: {ghostObject: \"@Figure\", Ghostljud: run_past_rush}");
    passThrough("@Other");
    EXPECT_FALSE(playing("@Figure", "GhostRun2"));

    passThrough("@Walker");
    // The second entry comes while the ghost is still running and the first sound still plays, so
    // two are counted. Unlike the one-time scares, this volume does not disarm itself after the
    // first entry.
    engine.stepSeconds(1);
    passThrough("@Walker");
    EXPECT_EQ(soundsPlaying("run_past_rush"), 2);
    EXPECT_TRUE(playing("@Figure", "GhostRun2"));

    engine.stepSeconds(4);
    EXPECT_FALSE(exists("@Figure"));
    EXPECT_TRUE(exists("@Volume"));
    // Gives the earlier sounds time to end. Otherwise the count of 0 below could not show that an
    // entry without the ghost stays silent.
    engine.stepSeconds(3);
    passThrough("@Walker");
    EXPECT_EQ(soundsPlaying("run_past_rush"), 0);
}

TEST_F(Scares, TheHangingGirlLooksOnlyWhenHerSwingReachesTheVolume) {
    stage(kProps +
          volume("Volume", "GirlSee: {girlLjud: girl_gasp, animationHolder: \"@Figure\"}") +
          body("Feet", "girlhang"));
    // Here the player is the wrong body; the scare answers the one made with "girlhang".
    passThrough("@Walker");
    EXPECT_EQ(soundsPlaying("girl_gasp"), 0);

    passThrough("@Feet");
    EXPECT_EQ(soundsPlaying("girl_gasp"), 1);
    EXPECT_TRUE(playing("@Figure", "GirlSee"));
    engine.stepSeconds(2);
    EXPECT_FALSE(exists("@Figure"));

    // The figure is already gone. This wait lets the first gasp end, so that a count of 0 proves
    // the second entry played nothing.
    engine.stepSeconds(2);
    passThrough("@Feet");
    EXPECT_EQ(soundsPlaying("girl_gasp"), 0);
}

TEST_F(Scares, TheFaceFlashesForAFewFramesOfGameTimeThenScreams) {
    stageWith("FaceScareTrigger: {velmoraFace: \"@Hidden\", soundHolder: \"@Sounds\"}");
    // The player stays inside, so the face cannot be hidden by his leaving.
    moveTo("@Walker", kInVolume);
    EXPECT_TRUE(active("@Hidden"));
    // Two seconds of steps with the time scale at 0 must not use up the flash. Once time runs
    // again, 0.1 s is enough to hide the face, play the sound and remove the volume.
    freezeTime(true);
    engine.stepSeconds(2);
    EXPECT_TRUE(active("@Hidden"));
    EXPECT_EQ(soundsPlaying("scare_sting"), 0);

    freezeTime(false);
    engine.stepSeconds(0.1f);
    EXPECT_FALSE(active("@Hidden"));
    EXPECT_EQ(soundsPlaying("scare_sting"), 1);
    EXPECT_FALSE(exists("@Volume"));
}

TEST_F(Scares, ASpawnedGhostIsACopyAtTheSpawnPointFacingTheWayTheTriggerFaces) {
    // The template has a position of its own, [9, 9, 9], so a copy that kept it would fail the
    // position check. Its parent is inactive, which keeps the template itself from running.
    stage(kProps + R"(
  - name: Templates
    active: false
    children:
      - {name: Ghost, position: [9, 9, 9], components: [GhostStartWalk: {}, Animation: {clips: [GhostWalkForward], playAutomatically: false}]}
  - {name: SpawnPoint, position: [4, 0, -3]}
  - name: Volume
    rotation: [0, 90, 0]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - TriggerGhostScript: {ghostObject: "@Templates/Ghost", spawnPoint: "@SpawnPoint", Ghostljud: spawn_whisper}
)");
    passThrough("@Walker");
    // The lookup is by bare name, which the template shares, so the next check makes sure that the
    // copy was found.
    GameObject& copy = *engine.scene().find("Ghost");
    EXPECT_NE(&copy, &engine.object("@Templates/Ghost"));
    EXPECT_NEAR(glm::distance(copy.transform().position(), Vec3{4, 0, -3}), 0, 1e-4f);
    // The volume is turned 90 degrees about y, which points its forward along +x, and the copy
    // must take over that direction.
    EXPECT_NEAR(glm::distance(copy.transform().forward(), Vec3{1, 0, 0}), 0, 1e-4f);
    // The clip does not play automatically, so this shows that the copy is active and its
    // GhostStartWalk has run.
    EXPECT_TRUE(copy.get<Animation>().isPlaying("GhostWalkForward"));
    EXPECT_EQ(soundsPlaying("spawn_whisper"), 1);
    EXPECT_FALSE(exists("@Volume"));
}

TEST_F(Scares, TheBabyFloorSwapsItsHeadsAndTakesItsOtherVolumeWithIt) {
    stage(kProps + R"(
  - name: Heads2
  - name: Trigger2
  - name: Heads1
    active: false
)" +
          volume("Volume",
                 "TriggerBabyFloor: {Heads2: \"@Heads2\", Heads1: \"@Heads1\", trigger2: "
                 "\"@Trigger2\", soundEffectsHolder: \"@Sounds\"}"));
    passThrough("@Walker");
    EXPECT_FALSE(exists("@Heads2"));
    EXPECT_FALSE(exists("@Trigger2"));
    EXPECT_TRUE(active("@Heads1"));
    // Reads the source on @Sounds itself, to show that the sound went through that holder. The
    // clip is the one set as monsterHeadsSound in kProps.
    const auto& shots = engine.get<AudioSource>("@Sounds").oneShots();
    // Has to be an ASSERT, because the next line reads the first entry and must not run on an
    // empty list.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip->name, "scare_sting");
    EXPECT_FALSE(exists("@Volume"));
}

TEST_F(Scares, TheDestroyerDisarmsAnotherScareAndStays) {
    stage(kProps + volume("Volume", "TriggerDestroyer: {trigger: \"@Shown\"}"));
    passThrough("@Other");
    EXPECT_TRUE(exists("@Shown"));
    passThrough("@Walker");
    EXPECT_FALSE(exists("@Shown"));
    EXPECT_TRUE(exists("@Volume"));
}

TEST_F(Scares, AScreamVolumeAnswersEachPropByItsOwnTagAndStays) {
    stage(
        volume("Volume",
               "ScreamSound: {femaleLjud: woman_scream, catLjud: cat_screech, female: \"@Woman\", "
               "cat: \"@Cat\"}") +
        body("Woman", "femaletrigger") + body("Cat", "cattrigger"));
    passThrough("@Walker");
    EXPECT_EQ(soundsPlaying("woman_scream") + soundsPlaying("cat_screech"), 0);

    // The body is only moved in, not passed through: it is removed on entry, so nothing would be
    // left to walk out.
    moveTo("@Woman", kInVolume);
    EXPECT_EQ(soundsPlaying("woman_scream"), 1);
    EXPECT_EQ(soundsPlaying("cat_screech"), 0);
    EXPECT_FALSE(exists("@Woman"));
    EXPECT_TRUE(exists("@Cat"));

    moveTo("@Cat", kInVolume);
    EXPECT_EQ(soundsPlaying("cat_screech"), 1);
    EXPECT_FALSE(exists("@Cat"));
    EXPECT_TRUE(exists("@Volume"));
}

// The parameter is the component's texter flag: true selects startText, false selects
// touchCabinetText.
class StartTexts : public Scares, public ::testing::WithParamInterface<bool> {};

TEST_P(StartTexts, TheChosenTextShowsWhileThePlayerStandsInTheVolumeEveryTime) {
    const bool texter = GetParam();
    stage(R"(
  - {name: StartText, active: false}
  - {name: CabinetText, active: false}
)" + volume("Volume", std::string("StartTextTrigger: {startText: \"@StartText\", "
                                  "touchCabinetText: \"@CabinetText\", texter: ") +
                          (texter ? "true" : "false") + "}"));
    const std::string chosen = texter ? "@StartText" : "@CabinetText";
    const std::string other = texter ? "@CabinetText" : "@StartText";
    passThrough("@Other");
    EXPECT_FALSE(active(chosen));
    // Two visits show that leaving hides the text without disarming the volume.
    for (int visit = 0; visit < 2; ++visit) {
        moveTo("@Walker", kInVolume);
        EXPECT_TRUE(active(chosen));
        moveTo("@Walker", kFarAway);
        EXPECT_FALSE(active(chosen));
    }
    EXPECT_FALSE(active(other));
    EXPECT_TRUE(exists("@Volume"));
}

INSTANTIATE_TEST_SUITE_P(Texter, StartTexts, ::testing::Bool());

TEST_F(Scares, TheEndFigureReachingItsVolumeShowsTheCongratulation) {
    stage(R"(
  - {name: Congrat, active: false}
  - name: StopGirl
  - name: TouchArea
)" +
          volume("Volume",
                 "ChangeScene: {congratText: \"@Congrat\", stopGirl: \"@StopGirl\", "
                 "touchArea: \"@TouchArea\"}") +
          body("EndFigure", "TheEnd"));
    // The player does not set this off; only the body made with "TheEnd" does so below.
    passThrough("@Walker");
    EXPECT_FALSE(active("@Congrat"));

    moveTo("@EndFigure", kInVolume);
    EXPECT_TRUE(active("@Congrat"));
    EXPECT_FALSE(active("@StopGirl"));
    EXPECT_FALSE(active("@TouchArea"));
}

// One component that starts a clip on its own object, with no volume or body involved.
struct SelfStarter {
    const char* component;
    // Must be among the clips listed on the figure in the test below.
    const char* clip;
    const char* sound;  // or nullptr
};

class SelfStarters : public Scares, public ::testing::WithParamInterface<SelfStarter> {};

TEST_P(SelfStarters, PlayTheirClipWhenFirstShown) {
    const SelfStarter& member = GetParam();
    // The text breaks off after a list dash, so that the member's component completes that entry.
    stage(std::string(R"(
  - name: Figure
    active: false
    components:
      - Animation: {clips: [ghostEnd, GhostCrawlEnd, GhostWalkForward, Gunga], playAutomatically: false}
      - )") +
          member.component + "\n    children: [{name: Body}, {name: Rope}]\n");
    // The figure is still hidden during this step. The clip must then start from the activation,
    // not from loading the scene.
    engine.step();
    engine.object("@Figure").setActive(true);
    engine.step();
    EXPECT_TRUE(playing("@Figure", member.clip));
    if (member.sound) {
        EXPECT_EQ(soundsPlaying(member.sound), 1);
    }
}

// The first two members share a sound, so it is the clip that tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Family, SelfStarters,
    ::testing::Values(SelfStarter{"GhostEnd: {Ghostljud: end_moan}", "ghostEnd", "end_moan"},
                      SelfStarter{"GhostEnd2: {Ghostljud: end_moan}", "GhostCrawlEnd", "end_moan"},
                      SelfStarter{"GhostStartWalk: {}", "GhostWalkForward", nullptr},
                      SelfStarter{"PlayGirlHangRope: {}", "Gunga", nullptr}));

TEST_F(Scares, AGhostThatLooksStepsUpToThePlayerOnceAndIsGoneFiveSecondsLater) {
    stage(R"(
  - name: Ghost
    tag: ghostman
    position: [0, 0, 10]
    components:
      - Animation: {clips: [Ghostlook], playAutomatically: false}
      - GhostHaveLook: {ghost: "@Ghost", Player: "@Near", closerPlayer: "@Near", obj: "@Ghost"}
    children: [{name: Body, children: [{name: Head}]}]
  - {name: Near, position: [10, 0, 10]}
)");
    // Nothing may happen until the Ghostlook clip plays, so the ghost must still be at its start
    // after five idle steps.
    engine.step(5);
    Transform& ghost = engine.object("@Ghost").transform();
    EXPECT_EQ(ghost.position(), (Vec3{0, 0, 10}));

    // Playing the clip is the whole trigger. One step later the ghost stands at @Near and faces
    // +x, the direction from (0, 0, 10) to (10, 0, 10). That direction could not be worked out
    // after the move, when both points are the same.
    engine.get<Animation>("@Ghost").play("Ghostlook");
    engine.step();
    EXPECT_EQ(engine.object("@Ghost").tag(), "");
    EXPECT_NEAR(glm::distance(ghost.position(), Vec3{10, 0, 10}), 0, 1e-4f);
    // Turned toward the player from where it stood, before the step up to him.
    EXPECT_NEAR(glm::distance(ghost.forward(), Vec3{1, 0, 0}), 0, 1e-4f);

    // Put back by hand while the clip has only just begun: a ghost that stepped up on each frame
    // would jump to the player again.
    ghost.setPosition({0, 0, 10});
    engine.step();
    EXPECT_EQ(ghost.position(), (Vec3{0, 0, 10}));
    // After the step above, 4.8 s stays short of the five seconds and a further 0.3 s passes them.
    // The ghost is switched off rather than destroyed, so it can still be looked up.
    engine.stepSeconds(4.8f);
    EXPECT_TRUE(active("@Ghost"));
    engine.stepSeconds(0.3f);
    EXPECT_FALSE(active("@Ghost"));
}

// Each pair holds the level given to the component and the texture name expected after one step.
class LevelTextures : public Scares,
                      public ::testing::WithParamInterface<std::pair<float, const char*>> {};

TEST_P(LevelTextures, OnlyTheLevelsOneAndTwoChangeThePicture) {
    const auto [level, expected] = GetParam();
    stage(R"(
  - name: Picture
    components:
      - MeshFilter: {mesh: box}
      - MeshRenderer: {mainTexture: sign_ok}
      - ChangeTexture: {myTexture1: screen_face, myTexture2: screen_black, levelVald: )" +
          std::to_string(level) + "}\n");
    engine.step();
    EXPECT_EQ(engine.get<MeshRenderer>("@Picture").material.mainTexture.name(), expected);
}

// The level 1.5 shows that the value is compared as it is: cut down to 1 it would give
// screen_face, rounded up to 2 screen_black. In both cases that match neither level, the picture
// keeps its sign_ok.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTextures,
                         ::testing::Values(std::pair{1.0f, "screen_face"},
                                           std::pair{2.0f, "screen_black"},
                                           std::pair{1.5f, "sign_ok"}, std::pair{0.0f, "sign_ok"}));

}  // namespace
}  // namespace velmora::testing
