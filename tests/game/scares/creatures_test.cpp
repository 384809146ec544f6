/*
 * Loads small scenes of spiders or cockroaches around trigger volumes, moves bodies through them
 * and reads back what is active, playing, logged or gone. Where both bodies walk, the Enemy one
 * goes first to show that nothing fires for it, then the player's. Delayed removals are bracketed
 * by two steps, one ending shortly before the removal is due and one after which it must have
 * happened.
 */
#include <gtest/gtest.h>

#include "game/scares/DestroySpider.h"
#include "tests/game/scares/scare_stage.h"

namespace velmora::testing {
namespace {

using game::DestroySpider;

const std::string kSpiders = R"(
  - name: Spider
    components:
      - Animation: {clips: [SpiderWalk2], playAutomatically: false}
      - DestroySpider: {}
    children: [{name: Body}]
  - name: Spider2
    components:
      - Animation: {clips: [spider_walk], playAutomatically: false}
      - SpiderSpeed: {}
    children: [{name: Body}]
)";

// Four cockroaches, their remover, and the group's two volumes five units apart.
const std::string kCockroaches = R"(
  - {name: Roach1, components: [Animation: {clips: [KackerlackaAnim], playAutomatically: false}], children: [{name: Body}]}
  - {name: Roach2, components: [Animation: {clips: [KackerlackaAnim2], playAutomatically: false}], children: [{name: Body}]}
  - {name: Roach3, components: [Animation: {clips: [KackerlackaAnim3], playAutomatically: false}], children: [{name: Body}]}
  - {name: Roach4, components: [Animation: {clips: [KackerlackaAnim4], playAutomatically: false}], children: [{name: Body}]}
  - name: Remover
    active: false
    components:
      - KAckerlackorDestroy: {Kackerlacka1: "@Roach1", Kackerlacka2: "@Roach2", Kackerlacka3: "@Roach3", Kackerlacka4: "@Roach4"}
)";
// Each volume carries this same text and names both volumes, so whichever one the player enters
// can remove the pair.
const std::string kGroup =
    "KackerlackaTrigger: {kackerlacka1: \"@Roach1\", kackerlacka2: \"@Roach2\", kackerlacka3: "
    "\"@Roach3\", kackerlacka4: \"@Roach4\", destroyHolder: \"@Remover\", kackerlackaLjud: "
    "cockroach_skitter, trigger1: \"@Volume1\", trigger2: \"@Volume2\"}";
// Must match the "[5, 0, 0]" given to Volume2. The boxes are 2 units wide, so on x they span -1 to
// 1 and 4 to 6 and do not overlap.
const Vec3 kSecondVolume{5, 0, 0};

class Creatures : public ScareStage {
  protected:
    void stageSpiders() {
        stage(kSpiders + volume("Volume",
                                "SpiderRunAway: {spiderAnim: \"@Spider\", spiderAnim2: "
                                "\"@Spider2\"}"));
    }
    void stageCockroaches() {
        stage(kCockroaches + volume("Volume1", kGroup) + volume("Volume2", kGroup, "[5, 0, 0]"));
    }
    // Looks the component up anew on each call, so call it only while @Spider is still in the
    // scene.
    DestroySpider& spider() { return engine.get<DestroySpider>("@Spider"); }
};

// The parameter is the trigger's class name. Both classes take the same spiderMom field, so one
// scene text serves them.
class BigSpiderTriggers : public Creatures, public ::testing::WithParamInterface<const char*> {};

TEST_P(BigSpiderTriggers, ShowTheBigSpiderForThePlayerAloneAndGo) {
    stage("  - {name: SpiderMom, active: false}\n" +
          volume("Volume", std::string(GetParam()) + ": {spiderMom: \"@SpiderMom\"}"));
    passThrough("@Other");
    EXPECT_FALSE(active("@SpiderMom"));
    EXPECT_TRUE(exists("@Volume"));

    passThrough("@Walker");
    EXPECT_TRUE(active("@SpiderMom"));
    EXPECT_FALSE(exists("@Volume"));
}

INSTANTIATE_TEST_SUITE_P(Both, BigSpiderTriggers,
                         ::testing::Values("SpiderMomScript", "TriggerSpiderMom"));

TEST_F(Creatures, SpidersStayStillUntilThePlayerComes) {
    stageSpiders();
    passThrough("@Other");
    // Longer than the three seconds a released spider lasts, so a countdown started by the wrong
    // body would show here.
    engine.stepSeconds(4);
    EXPECT_FALSE(engine.get<Animation>("@Spider").isPlaying());
    EXPECT_FALSE(engine.get<Animation>("@Spider2").isPlaying());
    EXPECT_FALSE(spider().ready);
    EXPECT_TRUE(exists("@Spider"));
    EXPECT_TRUE(exists("@Volume"));
}

TEST_F(Creatures, SpidersRunOffAndTheReleasedOneIsGoneThreeSecondsLater) {
    stageSpiders();
    // One step without any trigger is enough to set the speed, and it must not start the clip.
    engine.step();
    EXPECT_FLOAT_EQ(engine.get<Animation>("@Spider2")["walk"].speed, 2);
    EXPECT_FALSE(engine.get<Animation>("@Spider2").isPlaying());
    passThrough("@Walker");
    EXPECT_TRUE(playing("@Spider", "SpiderWalk2"));
    EXPECT_TRUE(playing("@Spider2", "walk"));
    EXPECT_FALSE(exists("@Volume"));

    // Stepping to 2.7 s and then 3.1 s brackets the three-second wait. Spider2 has no
    // DestroySpider component and stays.
    engine.stepSeconds(2.7f);
    EXPECT_TRUE(exists("@Spider"));
    engine.stepSeconds(0.4f);
    EXPECT_FALSE(exists("@Spider"));
    EXPECT_EQ(logLines("DieSpider"), 1);
    EXPECT_TRUE(exists("@Spider2"));
}

TEST_F(Creatures, ASpiderReleasedTwiceIsRemovedOnceThreeSecondsAfterTheFirst) {
    stageSpiders();
    spider().destroy();
    engine.stepSeconds(1);
    // If this second call restarted the wait, the spider would last until 4 s. It must still stand
    // at 1 + 1.9 = 2.9 s and be gone at 3.1 s. The last two seconds run past 4 s, so a second
    // removal would show as a second log line.
    spider().destroy();
    engine.stepSeconds(1.9f);
    EXPECT_TRUE(exists("@Spider"));
    engine.stepSeconds(0.2f);
    EXPECT_FALSE(exists("@Spider"));
    engine.stepSeconds(2);
    EXPECT_EQ(logLines("DieSpider"), 1);
}

TEST_F(Creatures, CockroachesRunWithTheirSoundAndBothVolumesGoAtOnce) {
    stageCockroaches();
    passThrough("@Other");
    EXPECT_FALSE(active("@Remover"));

    passThrough("@Walker");
    EXPECT_TRUE(active("@Remover"));
    EXPECT_EQ(soundsPlaying("cockroach_skitter"), 1);
    EXPECT_TRUE(playing("@Roach1", "KackerlackaAnim"));
    EXPECT_TRUE(playing("@Roach2", "KackerlackaAnim2"));
    EXPECT_TRUE(playing("@Roach3", "KackerlackaAnim3"));
    EXPECT_TRUE(playing("@Roach4", "KackerlackaAnim4"));
    EXPECT_FALSE(exists("@Volume1"));
    EXPECT_FALSE(exists("@Volume2"));

    // Both volumes are gone by now, so standing where the second one was must not start another
    // sound.
    moveTo("@Walker", kSecondVolume);
    EXPECT_EQ(soundsPlaying("cockroach_skitter"), 1);
    engine.stepSeconds(2.6f);
    for (const char* path : {"@Roach1", "@Roach2", "@Roach3", "@Roach4", "@Remover"}) {
        EXPECT_TRUE(exists(path)) << path;
    }
    engine.stepSeconds(0.4f);
    for (const char* path : {"@Roach1", "@Roach2", "@Roach3", "@Roach4", "@Remover"}) {
        EXPECT_FALSE(exists(path)) << path;
    }
}

TEST_F(Creatures, AFrozenGameHoldsTheRemovals) {
    stage(kSpiders + kCockroaches + volume("Volume1", kGroup) +
          volume("Volume2", kGroup, "[5, 0, 0]"));
    // Nothing in this scene carries SpiderRunAway, so the spider is released by hand. Both waits
    // must be running before the freeze, and the five frozen seconds are longer than either.
    spider().destroy();
    passThrough("@Walker");
    freezeTime(true);
    engine.stepSeconds(5);
    EXPECT_TRUE(exists("@Spider"));
    EXPECT_TRUE(exists("@Roach1"));
    EXPECT_TRUE(exists("@Remover"));

    freezeTime(false);
    engine.stepSeconds(3.1f);
    EXPECT_FALSE(exists("@Spider"));
    EXPECT_FALSE(exists("@Roach1"));
    EXPECT_FALSE(exists("@Remover"));
}

}  // namespace
}  // namespace velmora::testing
