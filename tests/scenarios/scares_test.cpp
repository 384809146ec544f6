// The ambient scares and creatures in the real game scene, set off in turn by putting the
// player where a player walks on his way through the house: each stop fires its own scare
// and leaves the ones further on armed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/ui.h"
#include "tests/scenarios/house_scene.h"

namespace velmora::game {
namespace {

// Adds a check for sounds to the shared house fixture, which supplies standAt, active, playing,
// exists and warned.
class ScaresInTheHouse : public testing::HouseScene {
  protected:
    // True while a temporary source is playing the named clip. Sources that belong permanently to
    // the scene are passed over, and the clip is tested before its name is read.
    bool sounding(const std::string& clip) {
        for (AudioSource* s : engine.scene().findObjectsOfType<AudioSource>()) {
            if (s->temporary && s->clip && s->clip.name() == clip && s->isPlaying()) return true;
        }
        return false;
    }
};

struct Stop {
    const char* what;
    Vec3 where;
    // Asked after the player has been put in place. On the walk through the house it is also asked
    // beforehand, so there it must only look and change nothing.
    std::function<bool()> fired;
};

TEST_F(ScaresInTheHouse, WalkingTheHouseSetsOffEachScareInTurn) {
    // The checks below capture this string by reference, so it has to outlive the route.
    const std::string s = "@Scares/";
    engine.step(3);
    EXPECT_TRUE(active("@HintUi/StartText"));
    const std::vector<Stop> route = {
        {"spiders under the kitchen cabinet",
         {120, -2.6f, 88},
         [&] {
             // The cabinet hint must have replaced the start hint, and both spiders must be
             // moving.
             return active("@HintUi/TouchCabinetText") && !active("@HintUi/StartText") &&
                    playing(s + "Kitchen/Spider", "SpiderWalk2") &&
                    playing(s + "Kitchen/SmallSpider", "walk");
         }},
        {"a ghost runs across the living room",
         {137, -2.6f, 70.6f},
         [&] { return playing(s + "LivingRoom/RunningGhost", "GhostRun2"); }},
        {"the boards creak", {146, -2.6f, 68}, [&] { return sounding("house_creak"); }},
        {"the closet door slams in the hall",
         {122.8f, -2.6f, 66},
         [&] { return playing(s + "Hall/ClosetDoor", "DoorSlam"); }},
        {"the ghost in the study looks up",
         {144, 0.9f, 70},
         [&] { return playing(s + "Study/CrouchingGhost", "ghostlookup"); }},
        {"the heads go up on the nursery shelf",
         {136, 0.9f, 84.9f},
         [&] {
             // The heads change places: the ones on the shelf are switched on and the ones on the
             // floor are gone from the scene.
             return active(s + "Nursery/HeadsOnTheShelf") && !exists(s + "Nursery/HeadsOnTheFloor");
         }},
        {"cockroaches run in the bedroom",
         {119, 0.9f, 84.9f},
         [&] {
             return active(s + "Bedroom/CockroachRemover") &&
                    playing(s + "Bedroom/Cockroach1", "KackerlackaAnim");
         }},
        {"the man on the bed stands by the chest",
         {119, 0.9f, 62.6f},
         [&] {
             // The man must be active and also moved: his position has to match the spot by the
             // chest to within a hundredth of a unit.
             const Vec3 at = engine.object(s + "Bedroom/SittingMan").transform().position();
             return active(s + "Bedroom/SittingMan") && distance(at, Vec3{118, 0, 64.4f}) < 0.01f;
         }},
        {"a scream by the bedroom door", {114, 0.9f, 88}, [&] { return sounding("ghost_scream"); }},
        {"a child hangs over the cellar stairs",
         {113, -2.6f, 77.4f},
         [&] { return playing(s + "CellarStairs/HangingGirlScene/HangingGirl", "Gunga"); }},
        {"the big spider over the cellar door",
         {117.6f, -6.6f, 88.5f},
         [&] { return active(s + "Cellar/BigSpider"); }},
        {"a man crawls out by the cellar wardrobe",
         {126, -6.6f, 87},
         [&] { return playing(s + "Cellar/CrawlingMan", "GhostCrawlEnd"); }},
    };
    // Before each stop the next scare must still be quiet. With the player about to be put by the
    // kitchen cabinet, for example, the running ghost must not have started. The last stop has no
    // successor, hence the bound.
    for (size_t i = 0; i < route.size(); ++i) {
        if (i + 1 < route.size()) {
            EXPECT_FALSE(route[i + 1].fired()) << route[i + 1].what << " before its stop";
        }
        standAt(route[i].where);
        EXPECT_TRUE(route[i].fired()) << route[i].what;
        // A quiet while before the next one, as a player would take looking around.
        engine.stepSeconds(3);
    }
    EXPECT_FALSE(warned());
}

TEST_F(ScaresInTheHouse, TheHangingChildLooksUpWhenHerSwingReachesThePlayer) {
    const std::string girl = "@Scares/CellarStairs/HangingGirlScene/HangingGirl";
    standAt({113, -2.6f, 77.4f});
    // Measured from the moment the player arrives: she looks up and gasps by 1.6 seconds, and by
    // 3.7 she has been removed from the scene.
    engine.stepSeconds(1.6f);
    EXPECT_TRUE(playing(girl, "GirlSee"));
    EXPECT_TRUE(sounding("girl_gasp"));
    engine.stepSeconds(2.1f);
    EXPECT_FALSE(exists(girl));
    EXPECT_FALSE(warned());
}

// Each game keeps one of each set; every candidate is switched on here in turn, as
// another game would have kept it.
TEST_F(ScaresInTheHouse, EveryFaceFlashCandidateFiresWhereThePlayerWalks) {
    for (const char* face : {"Bedroom", "LivingRoom", "Cellar"}) {
        GameObject& volume = engine.object(std::string("@Scares/RandomFace/") + face);
        volume.setActive(true);
        // The player is put 0.3 below the middle of the volume, wherever the scene has placed it,
        // so the test follows if the volume is moved.
        standAt(volume.transform().position() + Vec3{0, -0.3f, 0});
        EXPECT_TRUE(active("@Player/Head/Main Camera/Face")) << face;
        // The face must show on arrival and be gone 0.2 seconds later, while its sound is still
        // playing.
        engine.stepSeconds(0.2f);
        EXPECT_FALSE(active("@Player/Head/Main Camera/Face")) << face;
        EXPECT_TRUE(sounding("scare_sting")) << face;
        // Without this wait, the sting of one face could still be heard at the next and pass for
        // its sound.
        engine.stepSeconds(3);
    }
    EXPECT_FALSE(warned());
}

TEST_F(ScaresInTheHouse, EveryRandomScareCandidateFiresWhereThePlayerWalks) {
    const std::string holder = "@Scares/RandomScare/";
    // These stops leave their position empty, because the loop takes it from each candidate's own
    // volume.
    const std::vector<Stop> candidates = {
        {"HallGhost",
         {},
         [&] { return engine.scene().find("WalkingGhost") && sounding("spawn_whisper"); }},
        {"KitchenCat",
         {},
         [&] {
             // This check runs the game on for a second, by which time the cat must be gone and
             // its screech still audible. It may therefore be asked just once per visit.
             engine.stepSeconds(1);
             return sounding("cat_screech") && !exists(holder + "KitchenCat/CatScene/Cat");
         }},
        {"SinkingGhost",
         {},
         [&] {
             return playing(holder + "SinkingGhost/Ghost", "ghostEnd") && sounding("end_moan");
         }},
    };
    for (const Stop& candidate : candidates) {
        // The candidate is switched on first, because the draw at the start of the game may have
        // left it off.
        engine.object(holder + candidate.what).setActive(true);
        GameObject& volume = engine.object(holder + candidate.what + "/Volume");
        standAt(volume.transform().position() + Vec3{0, -0.3f, 0});
        EXPECT_TRUE(candidate.fired()) << candidate.what;
        engine.stepSeconds(3);
    }
    EXPECT_FALSE(warned());
}

// The kitchen's first hint tells a new player what to do; once he walks it has done that.
TEST_F(ScaresInTheHouse, TheStartHintFadesOnceThePlayerWalksAndStaysFadedWhenItShowsAgain) {
    const Vec3 start = engine.object("@Player").transform().position();
    // The reference is kept through the whole test, since the hint is switched off and on but not
    // destroyed.
    const auto& hint = engine.get<Text>("@HintUi/StartText");
    engine.step(3);
    ASSERT_TRUE(active("@HintUi/StartText"));
    engine.stepSeconds(2);
    EXPECT_FLOAT_EQ(hint.alpha(), 1) << "standing still, the hint stays";
    // 1.5 units is far enough to count as walking, yet still inside the volume that keeps the hint
    // active. Fading and being switched off can thus be told apart.
    standAt(start + Vec3{1.5f, 0, 0});
    engine.stepSeconds(2);
    EXPECT_TRUE(active("@HintUi/StartText")) << "still in the kitchen's hint volume";
    EXPECT_FLOAT_EQ(hint.alpha(), 0);
    // Eight units away the player is outside the volume and the hint is switched off. Coming back
    // switches it on again, and its alpha must still be 0.
    standAt(start + Vec3{0, 0, -8});
    ASSERT_FALSE(active("@HintUi/StartText"));
    standAt(start);
    ASSERT_TRUE(active("@HintUi/StartText"));
    EXPECT_FLOAT_EQ(hint.alpha(), 0);
}

}  // namespace
}  // namespace velmora::game
