/*
 * Drives one AIfollow component through the small HunterRig scene and checks what the frames leave
 * behind in its fields, its agent, its animations and the sound components around it. Apart from
 * one loop over seeds, a test builds a rig, often runs a frame to get past the first-frame setup,
 * then forces fields or moves objects and steps again. Rigs are not shared between tests, and the
 * table tests build a new one for each row. Where a time limit is strict, the frames last 0.25 s,
 * since sums of quarters are exact in a float.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/monster/hunter_rig.h"

namespace velmora::game {
namespace {

using test::HunterRig;
using test::kHuntingGround;

// The seven waypoints without Nav3 and Nav6. One test compares the recovery draws with this set
// for equality, so a name added here must really be drawn there, not merely be allowed.
const std::set<std::string> kFirstWaypoints = {"Nav1", "Nav2", "Nav4", "Nav5", "Nav7"};

// A thin box standing across her path, `height` above the floor, `ahead` in front of her.
std::string obstacle(const std::string& name, const std::string& tag, float height,
                     float ahead = 1.3f) {
    // The two leading spaces and the closing newline let several of these entries be joined and
    // added to a list of objects. The box is 0.4 tall around its centre: at height 1.0 it covers
    // 0.8 to 1.2, at 1.9 it covers 1.7 to 2.1, so a low and a high one leave a gap between them.
    return "  - name: " + name + "\n    tag: " + tag + "\n    position: [0, " +
           std::to_string(height) + ", " + std::to_string(ahead) +
           "]\n    components: [BoxCollider: {isTrigger: true, size: [2, 0.4, 0.1]}]\n";
}

// A run has only one first destination, so the first half needs a new engine with another seed for
// each sample. The recovery can be called again and again, so the second half draws from a single
// rig.
TEST(HunterWaypointDraws, TheFirstAndTheRecoveryDestinationsAreNeverNav3OrNav6) {
    std::set<std::string> firstDrawn;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        RunOptions options = testing::headlessOptions();
        options.seed = seed;
        testing::TestEngine engine(options);
        engine.load(kHuntingGround);
        engine.step();
        firstDrawn.insert(engine.get<AIfollow>("@Mom").target->gameObject().name());
    }
    EXPECT_FALSE(firstDrawn.contains("Nav3") || firstDrawn.contains("Nav6"));
    // A constant first choice would pass the check above; two different names show that the seed
    // reaches the draw.
    EXPECT_GE(firstDrawn.size(), 2u);

    HunterRig rig;
    rig.engine.step();
    std::set<std::string> recoveryDrawn;
    // Enough draws for all five names to turn up: were they equally likely, one of them would stay
    // out with a chance of about 5 * 0.8^200, or 2e-19.
    for (int i = 0; i < 200; ++i) {
        rig.hunter().stopfollowPlayer();
        recoveryDrawn.insert(rig.targetName());
    }
    EXPECT_EQ(recoveryDrawn, kFirstWaypoints);
}

TEST(HunterDwell, AWaypointWithinReachAtTheStartIsReplacedInTheFirstFrame) {
    HunterRig rig;
    // Which waypoint gets drawn is not known here, so all seven go to the same spot and any draw
    // gives the same distance.
    for (int n = 1; n <= 7; ++n) {
        rig.engine.object("@Nav" + std::to_string(n)).transform().setPosition({0, 0, 3});
    }
    rig.engine.step();
    EXPECT_GE(rig.hunter().number, 1);
    EXPECT_LE(rig.hunter().number, 7);
    EXPECT_FALSE(rig.hunter().timerOnOff);
    EXPECT_EQ(rig.hunter().timer, 0);
}

// The counterpart of the test before: with the waypoints left where the rig has them, the first
// frame switches the timer off but keeps the destination, which is still the same a second later.
TEST(HunterDwell, AFarWaypointOnlyClearsTheStartingTimer) {
    HunterRig rig;
    rig.engine.step();
    const std::string first = rig.targetName();
    EXPECT_FALSE(rig.hunter().timerOnOff);
    EXPECT_EQ(rig.hunter().timer, 0);
    rig.engine.stepSeconds(1);
    EXPECT_EQ(rig.targetName(), first);
    EXPECT_GT(distance(rig.momPosition(), Vec3{0, 0, 0}), 1.5f);  // on her way, at 2.2
    EXPECT_FLOAT_EQ(rig.agent().speed, AIfollow::kPatrolSpeed);
}

// The timer is already on one frame after the waypoints land 5 units ahead, so the ten seconds
// include her walk there. At 9.9 s she must have come within 2 units and be idle, with the timer
// still running. Another 0.2 s makes 10.1 s, past the limit, and a timer below 0.2 shows that it
// started over.
TEST(HunterDwell, SheWaitsTenSecondsAtHerWaypointBeforeDrawingTheNext) {
    HunterRig rig;
    // This frame has to come before the waypoints move. It clears the starting timer; with a
    // waypoint already near, it would replace the destination instead of beginning a dwell.
    rig.engine.step();
    for (int n = 1; n <= 7; ++n) {
        rig.engine.object("@Nav" + std::to_string(n)).transform().setPosition({0, 0, 5});
    }
    rig.engine.step();
    EXPECT_TRUE(rig.hunter().timerOnOff);
    rig.engine.stepSeconds(9.9f);
    EXPECT_TRUE(rig.hunter().timerOnOff);
    EXPECT_GT(rig.hunter().timer, 9.8f);
    EXPECT_LT(distance(rig.momPosition(), Vec3{0, 0, 5}), 2);  // halted at the waypoint
    EXPECT_TRUE(rig.model().isPlaying("idle"));
    rig.engine.stepSeconds(0.2f);
    EXPECT_LT(rig.hunter().timer, 0.2f);
    EXPECT_GE(rig.hunter().number, 1);
    EXPECT_LE(rig.hunter().number, 7);
}

// The latch falls below 2 units while the timer is on and rises above 3 while it is off. Between
// the two it keeps its value, so small changes of distance around one limit can't flip it back and
// forth. The last row shows that distance alone is not enough: at 3.1 with the timer still on, the
// latch stays down.
TEST(HunterFootsteps, TheLatchSwitchesBelowTwoAndAboveThreeUnitsOnly) {
    struct Case {
        float distance;
        bool timerOnOff;
        bool waypointStopBefore;
        bool waypointStopAfter;
    };
    const Case cases[] = {
        {1.9f, true, true, false},    // arrived
        {2.1f, true, true, true},     // not yet
        {2.9f, false, false, false},  // not yet gone
        {3.1f, false, false, true},   // gone
        {3.1f, true, false, false},   // still dwelling
    };
    for (const Case& c : cases) {
        HunterRig rig;
        rig.engine.step();
        AIfollow& hunter = rig.hunter();
        hunter.stopFollow = false;  // keeps the dwell out of the way
        hunter.timer = 0;
        hunter.timerOnOff = c.timerOnOff;
        hunter.waypointStop = c.waypointStopBefore;
        // Measured from where she stands now, since the first frame may already have moved her.
        hunter.target->setPosition(rig.momPosition() + Vec3{c.distance, 0, 0});
        rig.engine.step();
        EXPECT_EQ(hunter.waypointStop, c.waypointStopAfter) << "at " << c.distance;
    }
}

// The player is placed by his centre, while the limit runs from the eye to his near side; 0.4 and
// 0.5 make up the difference. For 19.9 the centre goes to 0.4 + 19.9 + 0.5 = 20.8 and he is seen,
// for 20.1 it goes to 21.0 and he is not. At 10 he is well within reach, so only the dead eye
// explains the miss.
TEST(HunterEye, SeesThePlayerUpToTwentyUnitsAheadAndNeverLosesHimByItself) {
    struct Case {
        float surfaceAhead;  // from the eye to the near side of the player
        bool eyeDead;
        bool seen;
    };
    const Case cases[] = {{19.9f, false, true}, {20.1f, false, false}, {10, true, false}};
    for (const Case& c : cases) {
        HunterRig rig;
        rig.engine.get<RobotEyes>("@Mom/Eye").robotIsDead = c.eyeDead;
        rig.placePlayer({0, 0, 0.4f + c.surfaceAhead + 0.5f});
        rig.engine.step();
        EXPECT_EQ(rig.hunter().seePlayer, c.seen) << "at " << c.surfaceAhead;
        if (!c.seen) continue;
        // Far behind her, out of the eye's line. The sighting must hold all the same, because it
        // ends through the timer tested further down and not through a missed ray.
        rig.placePlayer({0, 0, -28});
        rig.engine.step();
        EXPECT_TRUE(rig.hunter().seePlayer);
    }
}

// The two distances lie on either side of 10, the far limit the next test closes in on. Having
// noticed him, she takes the player as target and walks at 2.9 in both cases; the hunting flag,
// the chase sound, the roar and the hunting steps come only at 8.
TEST(HunterPursuit, HuntsAtFollowSpeedAndRoarsOnlyOnceNearerThanSeeRange) {
    struct Case {
        float ahead;
        bool hunting;
    };
    for (const Case c : {Case{8, true}, Case{12, false}}) {
        HunterRig rig;
        rig.startPursuit();
        rig.placePlayerAhead(c.ahead);
        rig.engine.step();
        EXPECT_EQ(rig.targetName(), "Player");
        EXPECT_FLOAT_EQ(rig.agent().speed, 2.9f);
        EXPECT_EQ(rig.hunter().isFollowing, c.hunting) << "at " << c.ahead;
        EXPECT_EQ(rig.engine.get<AudioSource>("@ChaseSound").isPlaying(), c.hunting);
        EXPECT_EQ(rig.roars().soundPlaying, c.hunting);
        EXPECT_EQ(rig.footsteps().hunting, c.hunting);
    }
}

// Every row starts with an attack forced on, so a false flag afterwards means this frame broke it
// off. That happens at 4.1 and 9.9, where she follows instead. At exactly 4 and exactly 10 she
// does not follow and the flag stays as it was, so both ends of the band are strict.
TEST(HunterPursuit, AttacksBelowAttackRangeAndBreaksOffBetweenItAndSeeRange) {
    struct Case {
        float ahead;
        bool attacking;  // an attack was already under way
        bool followed;
    };
    const Case cases[] = {
        {3.9f, true, false}, {4, true, false},  {4.1f, false, true},
        {9.9f, false, true}, {10, true, false},
    };
    for (const Case& c : cases) {
        HunterRig rig;
        rig.startPursuit();
        rig.hunter().PlayerVisible = true;
        rig.hunter().attackingPlayer = true;
        rig.placePlayerAhead(c.ahead);
        rig.engine.step();
        EXPECT_EQ(rig.hunter().attackingPlayer, c.attacking) << "at " << c.ahead;
        EXPECT_EQ(rig.hunter().isFollowing, c.followed) << "at " << c.ahead;
    }
}

// The attack takes three frames to unfold: she turns, then the attack begins, then the strike
// window opens. A hit takes 25 from a health of 100, so the first check leaves 75, and the second,
// with the attack flag cleared, must leave it there.
TEST(HunterAttack, OpensATwoAndAHalfSecondStrikeWindowAndStrikesOnlyDuringAnAttack) {
    HunterRig rig;
    rig.startPursuit();
    rig.placePlayerAhead(3);
    rig.engine.step();  // she has yet to see him in her sight ray: she turns
    EXPECT_FALSE(rig.hunter().attackingPlayer);
    rig.engine.step();
    EXPECT_TRUE(rig.hunter().attackingPlayer);
    EXPECT_TRUE(rig.model().isPlaying("attack"));
    EXPECT_FLOAT_EQ(rig.model()["attack"].speed, 2);
    EXPECT_FALSE(rig.hunter().startHittingPlayer);
    EXPECT_FALSE(rig.footsteps().walking || rig.footsteps().hunting);
    rig.engine.step();
    EXPECT_TRUE(rig.hunter().startHittingPlayer);
    int openFrames = 0;
    // The cap of 600 frames, ten seconds, makes a window that never closes fail the check below
    // instead of hanging the test.
    while (rig.hunter().startHittingPlayer && openFrames < 600) {
        rig.engine.step();
        ++openFrames;
    }
    // 2.5 s are 150 frames; the tolerance of one and a half frames accepts 149 to 151.
    EXPECT_NEAR(openFrames / 60.0f, 2.5f, 1.5f / 60);
    rig.engine.step(2);  // the player still stands there: the next attack is under way
    EXPECT_TRUE(rig.hunter().startHittingPlayer);

    rig.hunter().checkHitPlayer();
    EXPECT_FLOAT_EQ(rig.health().health, 75);
    rig.hunter().attackingPlayer = false;
    rig.hunter().checkHitPlayer();
    EXPECT_FLOAT_EQ(rig.health().health, 75);
}

TEST(HunterAttack, AnAttackWithoutSightOfThePlayerEndsAtOnceAndStaysUnderWay) {
    HunterRig rig;
    rig.engine.step();
    rig.roars().soundPlaying2 = true;
    rig.hunter().attackingPlayer = true;
    rig.hunter().PlayerVisible = false;
    // No frame runs before the next check, so the sequence must clear the roar flag as soon as it
    // is started, ahead of any wait. The three seconds after that outlast a full strike window of
    // 2.5 s, so the closed window at the end is not one cut short by the clock.
    rig.hunter().startSequence(rig.hunter().attackPlayer());
    EXPECT_FALSE(rig.roars().soundPlaying2);  // the second roar is allowed again first
    rig.engine.stepSeconds(3);
    EXPECT_TRUE(rig.hunter().attackingPlayer);
    EXPECT_FALSE(rig.hunter().startHittingPlayer);
}

TEST(HunterPursuit, GivesUpAfterStrictlyMoreThanTenSecondsUnseen) {
    HunterRig rig;
    rig.startPursuit();
    rig.hunter().robotdead = true;
    // Forty frames of 0.25 s add up to exactly 10 s, which is not yet more than 10. The frame
    // after that brings 10.25 s, and the pursuit is dropped with its timer back at 0.
    rig.engine.step(40, 0.25f);
    EXPECT_TRUE(rig.hunter().seePlayer);
    rig.engine.step(1, 0.25f);
    EXPECT_FALSE(rig.hunter().seePlayer);
    EXPECT_EQ(rig.hunter().seePlayerTimer, 0);
    EXPECT_EQ(rig.targetName(), "Nav1");
    EXPECT_FALSE(rig.hunter().isFollowing);
    EXPECT_TRUE(rig.engine.get<monsterBreathing>("@Mom/Breath").walking);
}

// Being suppressed means three things for the ghost girl: her body is hidden, her movement script
// is off and her rigidbody is kinematic. All three must be undone at 15 units. The hunter's rear
// eye is switched on by the same event but stays on afterwards.
TEST(HunterGhostGirl, IsSuppressedNearerThanFifteenUnitsAndFreedAgainAtFifteen) {
    HunterRig rig;
    Rigidbody& ghost = rig.engine.get<Rigidbody>("@Velmora");
    NPCMovement& stalker = rig.engine.get<NPCMovement>("@Velmora");
    GameObject& ghostBody = rig.engine.object("@Velmora/Body");
    rig.placePlayer({0, 0, -15});
    rig.engine.step();
    EXPECT_FALSE(rig.hunter().velmoraActive);
    EXPECT_TRUE(ghostBody.activeSelf());

    // Placed relative to her, because she moves between frames and a tenth of a unit decides the
    // outcome here.
    rig.placePlayer(rig.momPosition() + Vec3{0, 0, -14.9f});
    rig.engine.step();
    EXPECT_TRUE(rig.hunter().velmoraActive);
    EXPECT_FALSE(ghostBody.activeSelf());
    EXPECT_FALSE(stalker.enabled());
    EXPECT_TRUE(ghost.isKinematic);
    EXPECT_TRUE(rig.engine.object("@Mom/EyeBack").activeSelf());

    rig.placePlayer(rig.momPosition() + Vec3{0, 0, -15});
    rig.engine.step();
    EXPECT_FALSE(rig.hunter().velmoraActive);
    EXPECT_TRUE(ghostBody.activeSelf());
    EXPECT_TRUE(stalker.enabled());
    EXPECT_FALSE(ghost.isKinematic);
    EXPECT_TRUE(rig.engine.object("@Mom/EyeBack").activeSelf());  // never closed again
}

TEST(HunterObstacles, EachKindOfObstacleSetsItsStoppingDistanceAndSpeed) {
    struct Case {
        std::string tag;
        bool doorClosedVisible;
        float stoppingDistance;
        float speed;
    };
    const Case cases[] = {
        {"doorClosed", true, 1.8f, 0},   {"doorOpen", false, 1.8f, 2.2f},
        {"garderob", false, 2.1f, 0},    {"broken", false, 1.8f, 2.2f},
        {"Untagged", false, 1.8f, 2.2f},
    };
    for (const Case& c : cases) {
        HunterRig rig(obstacle("Thing", c.tag, 1.0f));
        // A value that no row expects, so a stopping distance of 1.8 or 2.1 can only have been
        // written by the frame that follows.
        rig.agent().stoppingDistance = 5;
        rig.engine.step();
        EXPECT_EQ(rig.hunter().DoorClosedVisible, c.doorClosedVisible) << c.tag;
        EXPECT_FLOAT_EQ(rig.agent().stoppingDistance, c.stoppingDistance) << c.tag;
        EXPECT_FLOAT_EQ(rig.agent().speed, c.speed) << c.tag;
    }
}

// The open door at 1.0 hides the closed one at 1.9 from her decision; the second rig, with the
// high box alone, shows that it would otherwise have counted.
TEST(HunterObstacles, TheHighFeelerCountsOnlyWhenTheLowOneMisses) {
    HunterRig both(obstacle("Low", "doorOpen", 1.0f) + obstacle("High", "doorClosed", 1.9f));
    both.engine.step();
    EXPECT_FALSE(both.hunter().DoorClosedVisible);
    HunterRig highOnly(obstacle("High", "doorClosed", 1.9f));
    highOnly.engine.step();
    EXPECT_TRUE(highOnly.hunter().DoorClosedVisible);
}

// Door and remains share one place, and only one of them is active at a time. Taking the door away
// alone is not enough: she stands still for two more seconds with the flag set, until the feelers
// meet something tagged broken.
TEST(HunterObstacles, AClosedDoorHoldsHerUntilItsRemainsReleaseHer) {
    HunterRig rig(obstacle("Door", "doorClosed", 1.0f) + obstacle("Remains", "broken", 1.0f));
    GameObject& remains = rig.engine.object("@Remains");
    remains.setActive(false);
    rig.engine.step(5);
    EXPECT_TRUE(rig.hunter().DoorClosedVisible);
    EXPECT_TRUE(rig.model().isPlaying("smackDoor"));
    EXPECT_TRUE(rig.hand().isPlaying("MonsterHitDoor"));

    rig.engine.object("@Door").setActive(false);  // the feelers no longer meet it
    const Vec3 heldAt = rig.momPosition();
    rig.engine.stepSeconds(2);
    EXPECT_TRUE(rig.hunter().DoorClosedVisible);
    EXPECT_EQ(rig.agent().speed, 0);
    EXPECT_LT(distance(rig.momPosition(), heldAt), 0.01f);

    remains.setActive(true);
    rig.engine.step(2);
    EXPECT_FALSE(rig.hunter().DoorClosedVisible);
    EXPECT_FALSE(rig.model().isPlaying("smackDoor"));
    EXPECT_FLOAT_EQ(rig.agent().speed, AIfollow::kPatrolSpeed);
}

TEST(HunterObstacles, TheResetEveryEightySecondsFreesHerFromAVanishedDoor) {
    HunterRig rig(obstacle("Door", "doorClosed", 1.0f));
    rig.engine.step(1, 0.25f);
    rig.engine.object("@Door").setActive(false);
    // Starting here saves eighty seconds of frames: 79.75 + 0.25 is exactly 80 and changes
    // nothing, and the next frame makes 80.25 and resets. Nothing tagged broken is in this scene,
    // so the release can't come from remains.
    rig.hunter().stuckTimer = 79.75f;
    rig.engine.step(1, 0.25f);
    EXPECT_TRUE(rig.hunter().DoorClosedVisible);  // exactly 80 is not yet more than 80
    rig.engine.step(1, 0.25f);
    EXPECT_FALSE(rig.hunter().DoorClosedVisible);
    EXPECT_EQ(rig.hunter().stuckTimer, 0);
    EXPECT_FLOAT_EQ(rig.agent().speed, AIfollow::kPatrolSpeed);
}

// The search has a fixed length: it is still on after 12.9 s and over after 13.1 s. Its end also
// clears the hiding flag and draws a waypoint from the recovery set. The attack flag is raised
// only after that, so that the later part of the recovery has something to clear.
TEST(HunterSearch, AWardrobeSearchLastsThirteenSecondsThenSheReturnsToPatrol) {
    HunterRig rig;
    rig.startPursuit();
    rig.hunter().robotdead = true;
    rig.hunter().playerHiding = true;
    rig.engine.step();
    EXPECT_TRUE(rig.hunter().monsterSearch);
    EXPECT_TRUE(rig.engine.object("@Mom/EyeBack").activeSelf());
    rig.engine.stepSeconds(12.9f);
    EXPECT_TRUE(rig.hunter().monsterSearch);
    EXPECT_TRUE(rig.hunter().playerHiding);
    rig.engine.stepSeconds(0.2f);
    EXPECT_FALSE(rig.hunter().monsterSearch);
    EXPECT_FALSE(rig.hunter().playerHiding);
    EXPECT_TRUE(kFirstWaypoints.contains(rig.targetName()));
    rig.hunter().attackingPlayer = true;
    rig.engine.stepSeconds(1.1f);
    EXPECT_FALSE(rig.hunter().attackingPlayer);  // cleared by the recovery a second later
    EXPECT_TRUE(rig.footsteps().walking);
}

TEST(HunterSearch, LeavingTheHidingPlaceResumesThePursuit) {
    HunterRig rig;
    rig.startPursuit();
    rig.hunter().playerHiding = true;
    rig.engine.step();
    rig.hunter().playerHiding = false;
    rig.engine.step();
    EXPECT_FALSE(rig.hunter().monsterSearch);
    EXPECT_TRUE(rig.hunter().isFollowing);
    // Longer than the thirteen seconds of a search, so a sequence still running in the background
    // would have finished by now and reset the roar flag.
    rig.engine.stepSeconds(14);
    EXPECT_TRUE(rig.roars().soundPlaying);  // the search, called off, never ended the pursuit
}

// Visible and 3 units ahead, the player would normally be attacked within two or three frames. The
// unchanged distance field shows that she does not even measure him any more, and the sight timer
// stays at 0 as well.
TEST(HunterDeath, PlayerDeadFreezesHerInIdle) {
    HunterRig rig;
    rig.engine.step();
    const float distanceBefore = rig.hunter().distance;
    rig.hunter().PlayerDead = true;
    rig.startPursuit();
    rig.hunter().PlayerVisible = true;
    rig.placePlayerAhead(3);
    rig.engine.stepSeconds(1);
    EXPECT_FALSE(rig.hunter().attackingPlayer);
    EXPECT_EQ(rig.hunter().distance, distanceBefore);
    EXPECT_EQ(rig.hunter().seePlayerTimer, 0);
    EXPECT_TRUE(rig.model().isPlaying("idle"));
}

}  // namespace
}  // namespace velmora::game
