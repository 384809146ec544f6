#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "game/monster/AIfollow2.h"
#include "game/monster/FootstepSoundMonster.h"
#include "game/monster/NPCMovement.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/monster/hunter_rig.h"

namespace velmora::game {
namespace {

// The hunting ground of the mother's tests with the older hunter in her place: the same
// holders less what it lacks, and the ghost girl's VelmoraGone for it to call. Her eye is
// left out unless asked for: without one nothing sets her after the player.
std::string variantGround(bool withEye = false) {
    std::string ground = test::kHuntingGround;
    const auto cut = [&](const std::string& line) {
        const size_t at = ground.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        ground.erase(at, line.size());
    };
    const auto swap = [&](const std::string& from, const std::string& to) {
        const size_t at = ground.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        ground.replace(at, from.size(), to);
    };
    cut("          yellowRay2: \"@Mom/Ray2\"\n");
    cut("          yellowRay3: \"@Mom/Ray3\"\n");
    cut("          musicHolder: \"@Music\"\n");
    cut("          followSpeed: 2.9\n");
    swap("      - AIfollow:\n", "      - AIfollow2:\n");
    swap("[Rigidbody: {useGravity: false}", "[VelmoraGone: {}, Rigidbody: {useGravity: false}");
    if (!withEye) {
        cut("      - name: Eye\n        position: [0, 1.6, 0.4]\n"
            "        components: [RobotEyes: {seePlayerAlarm: \"@Mom\"}]\n");
    }
    return ground;
}

// The variant's trace lines: its numbered steps and a few words.
bool isTrace(const std::string& text) {
    static const std::set<std::string> kWords = {"New Nav",  "Stop Follow Player", "Attack Player",
                                                 "HIDING!!", "See Door Closed",    "See Door Open"};
    return kWords.contains(text) ||
           (!text.empty() && text.find_first_not_of("0123456789.") == std::string::npos);
}

class Variant : public ::testing::Test {
  protected:
    explicit Variant(const std::string& extraObjects = "", bool withEye = false) {
        e.load(variantGround(withEye) + extraObjects);
        e.engine().navigation().rebuild(e.scene());
    }
    AIfollow2& hunter() { return e.get<AIfollow2>("@Mom"); }
    NavMeshAgent& agent() { return e.get<NavMeshAgent>("@Mom"); }
    void placePlayer(Vec3 position) {
        e.object("@Player").transform().setPosition(position);
        e.engine().physics().syncTransforms();
    }
    void placeWaypoints(Vec3 at) {
        for (int n = 1; n <= 7; ++n) {
            e.object("@Nav" + std::to_string(n)).transform().setPosition(at);
        }
    }
    // The trace lines written since the last call.
    std::vector<std::string> traced() {
        std::vector<std::string> lines;
        const auto& all = e.log().lines();
        for (size_t i = seen_; i < all.size(); ++i) {
            if (isTrace(all[i].text)) lines.push_back(all[i].text);
        }
        seen_ = all.size();
        return lines;
    }
    size_t count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }

    testing::TestEngine e;

  private:
    size_t seen_ = 0;
};

TEST_F(Variant, WithItsDefaultsAndNoEyeItPatrolsAndNeverPursuesAPlayerInFrontOfIt) {
    e.step();
    placePlayer({0, 0, 3});  // in her sight ray, inside attack range
    e.stepSeconds(5);
    EXPECT_FALSE(hunter().seePlayer);
    EXPECT_FALSE(hunter().attackingPlayer);
    EXPECT_FALSE(hunter().monsterSearch);
    EXPECT_FLOAT_EQ(agent().speed, HunterBase::kPatrolSpeed);
    EXPECT_NE(hunter().target.get(), hunter().player.get());
    const std::vector<std::string> lines = traced();
    for (const char* pursuit : {"1", "17", "18", "19", "20", "Attack Player", "HIDING!!"}) {
        EXPECT_EQ(count(lines, pursuit), 0u) << pursuit;
    }
    EXPECT_GT(distance(e.object("@Mom").transform().position(), Vec3{0, 0, 0}), 3);
}

TEST_F(Variant, TheGhostGirlIsHiddenWithinTwentyUnitsAndShownAgainAtTwenty) {
    e.step();
    const struct {
        float playerZ;
        bool hidden;
        const char* line;
    } steps[] = {{-19.5f, true, "2"}, {-25, false, "3"}, {-20.2f, false, nullptr}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.playerZ);
        // She stands still for this: no waypoint to walk to.
        placeWaypoints(e.object("@Mom").transform().position());
        const Vec3 mom = e.object("@Mom").transform().position();
        placePlayer(mom + Vec3{0, 0, s.playerZ});
        traced();
        e.step();
        EXPECT_EQ(hunter().velmoraActive, s.hidden);
        EXPECT_EQ(e.object("@Velmora/Body").activeSelf(), !s.hidden);
        EXPECT_EQ(e.get<NPCMovement>("@Velmora").enabled(), !s.hidden);
        const std::vector<std::string> lines = traced();
        EXPECT_EQ(count(lines, "2") + count(lines, "3"), s.line ? 1u : 0u);
        if (s.line) {
            EXPECT_EQ(count(lines, s.line), 1u);
        }
    }
    EXPECT_TRUE(e.object("@Mom/EyeBack").activeSelf());
}

TEST_F(Variant, ThePatrolCycleWritesItsNumberedLines) {
    placeWaypoints({0, 0, 5});
    e.step();
    // Within dwell range from the start, with the starting timer already over ten.
    EXPECT_EQ(traced(), (std::vector<std::string>{"12", "13", "New Nav", "New Nav", "14", "16"}));
    e.stepSeconds(4);
    std::vector<std::string> lines = traced();
    EXPECT_EQ(count(lines, "15"), 1u);  // halted short of the waypoint
    EXPECT_EQ(count(lines, "16"), 0u);
    EXPECT_GE(count(lines, "12"), 200u);  // the dwell timer, every frame
    EXPECT_TRUE(e.get<Animation>("@Mom/Model").isPlaying("idle"));
    e.stepSeconds(6.5f);
    lines = traced();
    EXPECT_EQ(count(lines, "New Nav"), 2u);
    EXPECT_EQ(count(lines, "14"), 1u);
}

// The pursuit only an editor value (or a sequence of its own) can start.
TEST_F(Variant, APursuitSetInTheEditorHuntsWithinSightRangeAndEndsBeyondIt) {
    hunter().seePlayer = true;
    placePlayer({0, 0, 8});
    e.step();
    EXPECT_EQ(count(traced(), "17"), 1u);
    EXPECT_FLOAT_EQ(agent().speed, AIfollow2::kFollowSpeed);
    EXPECT_TRUE(e.get<FootstepSoundMonster>("@Mom/Steps").hunting);
    EXPECT_FALSE(hunter().stopFollow);

    Transform& mom = e.object("@Mom").transform();
    placePlayer(mom.position() + Vec3{0, 0, 12});
    e.step();
    const std::vector<std::string> lines = traced();
    EXPECT_EQ(count(lines, "18"), 1u);
    EXPECT_EQ(count(lines, "Stop Follow Player"), 1u);
    EXPECT_TRUE(hunter().stopFollow);
    EXPECT_FALSE(hunter().seePlayer);
    EXPECT_FLOAT_EQ(agent().speed, HunterBase::kPatrolSpeed);
    EXPECT_NE(hunter().target.get(), hunter().player.get());
}

TEST_F(Variant, WithinAttackRangeAnAttackStartsEveryFrameButOnlyTheFirstOnesStrike) {
    hunter().seePlayer = true;
    placePlayer({0, 0, 3});
    e.step(10);
    const std::vector<std::string> lines = traced();
    EXPECT_EQ(count(lines, "19"), 10u);
    // The first frame's ray has not yet seen him; the next two attacks both find the
    // window still shut, as it opens a frame after each starts. The rest find it open.
    EXPECT_EQ(count(lines, "Attack Player"), 2u);
    EXPECT_TRUE(hunter().startHittingPlayer);
    EXPECT_TRUE(e.get<Animation>("@Mom/Model").isPlaying("attack"));
    EXPECT_FLOAT_EQ(agent().speed, 0);
}

class VariantWithAnEye : public Variant {
  protected:
    VariantWithAnEye() : Variant("", true) {}
};

// Her eye sets her after the player ahead; in range her strike costs him a blow, and only
// during an attack. Out of sight range she gives up and walks her rounds again.
TEST_F(VariantWithAnEye, SheHuntsThePlayerHerEyeSeesAndHerStrikeHurtsOnlyDuringAnAttack) {
    e.step();
    PlayerHealth& health = e.get<PlayerHealth>("@Player");
    const float full = health.health;
    hunter().checkHitPlayer();
    EXPECT_EQ(health.health, full) << "no attack under way";

    placePlayer(e.object("@Mom").transform().position() + Vec3{0, 0, 3});
    e.step(5);
    EXPECT_TRUE(hunter().seePlayer);
    EXPECT_TRUE(hunter().attackingPlayer);
    hunter().checkHitPlayer();
    EXPECT_EQ(health.health, full - 25);

    placePlayer(e.object("@Mom").transform().position() + Vec3{0, 0, -12});
    e.step();
    EXPECT_FALSE(hunter().seePlayer);
    EXPECT_EQ(count(traced(), "Stop Follow Player"), 1u);
}

class VariantAtADoor : public Variant {
  protected:
    VariantAtADoor()
        : Variant(R"(
  - name: Door
    tag: doorClosed
    position: [0, 1.5, 6]
    components: [BoxCollider: {isTrigger: true, size: [2, 2, 0.1]}]
)") {}
};

TEST_F(VariantAtADoor, AClosedDoorWithoutBreakDoorOnlyPlaysTheHandClip) {
    placeWaypoints({0, 0, 25});
    e.step();
    e.stepSeconds(0.5f);
    EXPECT_TRUE(hunter().DoorClosedVisible);
    EXPECT_TRUE(e.get<Animation>("@Mom/Hand").isPlaying("MonsterHitDoor"));
    EXPECT_FLOAT_EQ(agent().speed, HunterBase::kPatrolSpeed);
    EXPECT_FALSE(e.get<Animation>("@Mom/Model").isPlaying("attack"));
    EXPECT_GT(count(traced(), "4"), 20u);
}

}  // namespace
}  // namespace velmora::game
