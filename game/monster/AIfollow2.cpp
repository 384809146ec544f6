/*
 * Drives a second hunter on the same base, who patrols, chases, strikes and breaks doors, but ends
 * a chase by distance or a finished search instead of a timer. The sight ray comes last in
 * update(), so the flags seeTag sets steer the doors and attacks of the next frame. stopFollow
 * divides patrol from chase: pursue clears it within seeRange and sets it again beyond. Sequences
 * share these flags with the frame steps and go on running while update() does.
 */
#include "game/monster/AIfollow2.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "game/audio/PlayBackgroundSound.h"
#include "game/common/names.h"
#include "game/monster/FootstepSoundMonster.h"
#include "game/monster/PLaySoundeffects.h"
#include "game/monster/TeleportingStalker.h"
#include "game/monster/VelmoraGone.h"
#include "game/monster/monsterBreathing.h"

namespace velmora::game {

namespace {
constexpr float kGhostGirlRange = 20;
constexpr float kDwellRange = 7;
constexpr float kDwellSeconds = 10;
constexpr float kLatchDistance = 2.5f;
constexpr float kHuntWalkSpeed = 1.5f;
constexpr float kStrikeClipSpeed = 1.5f;
constexpr float kFirstSearchPause = 4;
constexpr float kLaterSearchPause = 3;
constexpr float kAfterAttackPause = 6;
}  // namespace

void AIfollow2::fields(Fields& f) {
    HunterBase::fields(f);
    f("DoorOpenVisible", DoorOpenVisible);
    f("garderobVisible", garderobVisible);
    f("timerStop", timerStop);
    f("RobotRotatespeed", RobotRotatespeed);
}

void AIfollow2::methods(Methods& m) {
    m("followPlayer", [this] { followPlayer(); });
    m("checkHitPlayer", [this] { checkHitPlayer(); });
    m("stopfollowPlayer", [this] { stopfollowPlayer(); });
    m("randomNav", [this] { randomNav(); });
    m("newNav", [this] { newNav(); });
}

void AIfollow2::startWalking() {
    model().crossFade(clips::kWalk);
}

void AIfollow2::walkAt(float agentSpeed, float walkClipSpeed) {
    // Agent speed and clip speed change together, so a new pace does not keep the old gait.
    navComponent->speed = agentSpeed;
    model().crossFade(clips::kWalk);
    model()[clips::kWalk].speed = walkClipSpeed;
}

// A blow at a door moves as her strike does, but its clip has no strike frame: the
// player's claw marks would flash wherever he stood.
void AIfollow2::strike() {
    model()[clips::kAttackDoor].speed = kStrikeClipSpeed;
    model().crossFade(clips::kAttackDoor);
    hand().play(clips::kMonsterHitDoor);
}

// --- each frame --------------------------------------------------------------------------

void AIfollow2::update() {
    takeBearings();
    // playerStillHiding sets monsterSearch as its first act, which keeps this from starting a new
    // search in later frames.
    if (playerHiding && seePlayer && !monsterSearch) {
        log().debug("1");
        startSequence(playerStillHiding());
    }
    suppressGhostGirl();
    smashDoors();
    dwell();
    patrolFootstepsLatch();
    if (seePlayer) pursue();
    attack();
    castRay();
}

// She is switched by her stalker, whichever twin she carries: the attic's ghost girl is the
// one who hunts a player with the simpler health.
void AIfollow2::suppressGhostGirl() {
    // velmoraActive means she has been switched off, so each branch runs once per crossing: off
    // below 20, back from 20 on.
    if (distance < kGhostGirlRange && !velmoraActive) {
        log().debug("2");
        velmoraBody->setActive(false);
        velmora->get<TeleportingStalker>().setEnabled(false);
        velmora->get<VelmoraGone>().VelmoraGoneNow();
        calmPlayerHealth();
        roboteyeBack->setActive(true);
        velmoraActive = true;
    } else if (distance >= kGhostGirlRange && velmoraActive) {
        log().debug("3");
        velmoraBody->setActive(true);
        velmora->get<TeleportingStalker>().setEnabled(true);
        velmora->get<VelmoraGone>().particleOnOff = false;
        velmoraActive = false;
    }
}

void AIfollow2::smashDoors() {
    if (breakDoor && stopFollow) {
        if (DoorOpenVisible) {
            log().debug("8");
            strike();
        }
        if (DoorClosedVisible) {
            log().debug("8.1");
            // On patrol a closed door moves only the hand clip, and seeing the player stops even
            // that; the full strike is kept for open doors here.
            if (seePlayer) {
                hand().stop(clips::kMonsterHitDoor);
            } else {
                hand().play(clips::kMonsterHitDoor);
            }
        }
    } else if (breakDoor) {
        // Both door flags can be set at once, as seeTag does not clear one when it sees the other.
        // The closed door comes first and strike is called once for the pair.
        if (DoorClosedVisible) {
            log().debug("10");
            strike();
        } else if (DoorOpenVisible) {
            log().debug("10.2");
            strike();
        }
        if (garderobVisible) {
            log().debug("11");
            strike();
        }
    } else if (DoorClosedVisible) {
        log().debug(stopFollow ? "4" : "5");
        hand().play(clips::kMonsterHitDoor);
    }
}

void AIfollow2::dwell() {
    // timerStop freezes the count without losing it; the ten seconds go on from the same value
    // when it is cleared.
    if (!timerStop && timerOnOff) {
        log().debug("12");
        timer += time().deltaTime();
    }
    if (distanceWaypoint < kDwellRange && !attackingPlayer && !monsterSearch && stopFollow) {
        log().debug("13");
        timerOnOff = true;
        randomNav();
    }
    // At 9.9 seconds randomNav still returns early; in the frame that reaches 10 it draws a
    // waypoint, and only then is the count cleared here.
    if (timer >= kDwellSeconds) {
        log().debug("14");
        timerOnOff = false;
        timer = 0;
    }
}

// The animation follows the distance alone: this hunter never asked the agent whether it
// had come to rest.
void AIfollow2::patrolFootstepsLatch() {
    if (target) navComponent->setDestination(target->position());
    if (seePlayer) return;
    // dwell starts its count from 7 away, so timerOnOff is normally set by the time she gets
    // within 2.5. Clearing waypointStop makes the halt happen once.
    if (distanceWaypoint < kLatchDistance && timerOnOff && waypointStop) {
        log().debug("15");
        footsteps().FootstepStop();
        model().crossFade(clips::kIdle);
        waypointStop = false;
    } else if (distanceWaypoint >= kLatchDistance && !timerOnOff && !playerHiding &&
               !waypointStop) {
        log().debug("16");
        footsteps().FootstepWalk();
        model().crossFade(clips::kWalk);
        waypointStop = true;
    }
}

void AIfollow2::pursue() {
    target = player;
    if (distance < seeRange) {
        stopFollow = false;
        if (!attackingPlayer) {
            log().debug("17");
            followPlayer();
        }
    } else if (distance > seeRange && !stopFollow) {
        log().debug("18");
        stopfollowPlayer();
        // Set so that stopfollowPlayer runs once on losing the player, not in each frame beyond
        // seeRange.
        stopFollow = true;
    }
}

// Starts a new attack in every frame within range; only the one that finds the strike
// window shut plays it.
void AIfollow2::attack() {
    // update() calls this whether or not the player is seen, unlike pursue.
    if (!seePlayer) return;
    if (distance < attackRange) {
        log().debug("19");
        attackingPlayer = true;
        // The sequence turns her towards target without checking it, so it must be set first.
        target = player;
        startSequence(attackPlayer());
    } else if (distance > attackRange && distance < seeRange) {
        log().debug("20");
        attackingPlayer = false;
        followPlayer();
    }
}

void AIfollow2::castRay() {
    if (robotdead) return;
    RaycastHit hit;
    // A ray that hits nothing leaves all four sight flags as they were.
    if (sightRayHit(hit)) seeTag(hit.tag());
}

void AIfollow2::clearSight() {
    PlayerVisible = false;
    DoorOpenVisible = false;
    DoorClosedVisible = false;
    garderobVisible = false;
}

void AIfollow2::seeTag(const std::string& tag) {
    // The player and the wardrobe count only during a chase; otherwise their tags fall through to
    // the last branch, which clears everything.
    if (tag == tags::kPlayer && seePlayer) {
        PlayerVisible = true;
        DoorOpenVisible = false;
        DoorClosedVisible = false;
    } else if (tag == tags::kDoorClosed) {
        if (seePlayer) log().debug("See Door Closed");
        // DoorOpenVisible is left alone, so an open door seen just before stays marked until the
        // player, a wardrobe or some other object is seen.
        DoorClosedVisible = true;
        PlayerVisible = false;
    } else if (tag == tags::kDoorOpen) {
        if (seePlayer) log().debug("See Door Open");
        DoorOpenVisible = true;
        PlayerVisible = false;
    } else if (tag == tags::kGarderob && seePlayer) {
        log().debug("See Door Open");
        clearSight();
        garderobVisible = true;
    } else {
        clearSight();
    }
}

// --- operations --------------------------------------------------------------------------

void AIfollow2::followPlayer() {
    if (!breakDoor) {
        footsteps().FootstepHunt();
        walkAt(kFollowSpeed, kHuntWalkSpeed);
    } else if (!DoorClosedVisible && !attackingPlayer) {
        walkAt(kFollowSpeed, kHuntWalkSpeed);
    }
    breathing().Hunting();
    followSound().monsterFollowSound();
    roars().playRoar();
    // attackPlayer sets this flag and does not clear it. Taking up the chase again does, which
    // lets the next attack play.
    startHittingPlayer = false;
}

void AIfollow2::stopfollowPlayer() {
    // With the player still hidden the pace stays as it is, and randomNavAfterAttack sets the
    // patrol walk six seconds later.
    if (!playerHiding) walkAt(kPatrolSpeed, kPatrolWalkSpeed);
    breathing().Walking();
    followSound().monsterFollowSoundStop();
    roars().soundPlaying = false;
    roboteyeBack->setActive(true);
    handReset();
    timerStop = false;
    log().debug("Stop Follow Player");
    hand().rewind(clips::kMonsterHitDoor);
    startSequence(randomNavAfterAttack());
}

void AIfollow2::randomNav() {
    if (!timerOnOff || timer < kDwellSeconds) return;
    navComponent->speed = 0;
    model().crossFade(clips::kIdle);
    number = static_cast<float>(random().range(1, kWaypointCount + 1));
    log().debug("New Nav");
    newNav();
}

void AIfollow2::newNav() {
    // Clears up the hand before she walks on, as stopfollowPlayer and the search do.
    handReset();
    walkAt(kPatrolSpeed, kPatrolWalkSpeed);
    log().debug("New Nav");
    aimAtDrawnWaypoint();
}

// --- timed sequences ---------------------------------------------------------------------

void AIfollow2::turnTowardsTarget() {
    const Quat goal = lookRotation(target->position() - transform().position());
    transform().setRotation(
        rotateTowards(transform().rotation(), goal, RobotRotatespeed * time().deltaTime()));
}

Sequence AIfollow2::attackPlayer() {
    roars().soundPlaying2 = false;
    // Comes before both early exits. attack() starts this sequence in each frame within range, so
    // she keeps turning step by step even when no blow is played.
    turnTowardsTarget();
    if (!PlayerVisible) co_return;
    // A strike is already open: she is only held in place and this run ends.
    if (startHittingPlayer) {
        navComponent->speed = 0;
        co_return;
    }
    roars().playRoar2();
    footsteps().FootstepStop();
    model().stop(clips::kWalk);
    model()[clips::kAttack].speed = kStrikeClipSpeed;
    model().crossFade(clips::kAttack);
    model().playQueued(clips::kAttack);
    co_await nextFrame();
    startHittingPlayer = true;
    log().debug("Attack Player");
    navComponent->speed = 0;
}

Sequence AIfollow2::playerStillHiding() {
    log().debug("HIDING!!");
    monsterSearch = true;
    roboteyeBack->setActive(true);
    co_await wait(kFirstSearchPause);
    footsteps().FootstepStop();
    // Ends the chase after the first four seconds and lets the test at the end tell a new sighting
    // from the old one.
    seePlayer = false;
    attackingPlayer = false;
    stopFollow = true;
    waypointStop = false;
    navComponent->speed = 0;
    model().crossFade(clips::kIdle);
    handReset();
    co_await wait(kLaterSearchPause);
    footsteps().FootstepStop();
    co_await wait(kLaterSearchPause);
    // Seen again meanwhile: the search stays marked and the pursuit goes on.
    if (seePlayer) co_return;
    // Reached after 4 + 3 + 3 = 10 seconds without a new sighting. monsterSearch is cleared
    // afterwards, so dwell may count again and update() may start another search.
    stopfollowPlayer();
    monsterSearch = false;
    waypointStop = true;
}

Sequence AIfollow2::randomNavAfterAttack() {
    seePlayer = false;
    target = randomStartWaypoint();
    // She has her new target already but takes up the patrol walk only after six seconds.
    co_await wait(kAfterAttackPause);
    walkAt(kPatrolSpeed, kPatrolWalkSpeed);
    footsteps().FootstepWalk();
    // Cleared a second time, so a sighting made during the wait is dropped too.
    seePlayer = false;
    attackingPlayer = false;
}

}  // namespace velmora::game
