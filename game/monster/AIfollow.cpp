/*
 * Drives a hunter that patrols waypoints, chases a player she has seen, strikes at close range and
 * batters doors. The steps of update() run in a fixed order, with the ray casts last, so
 * PlayerVisible and DoorClosedVisible reach the pursuit and speed steps one frame later. seePlayer
 * divides patrol from chase; attackingPlayer, monsterSearch and timerOnOff hold single steps back.
 * The timed sequences run across frames on the same flags, so a change to one flag has to be
 * followed through both.
 */
#include "game/monster/AIfollow.h"

#include <algorithm>
#include <cmath>

#include "engine/animation.h"
#include "engine/physics.h"
#include "game/audio/MusicFade.h"
#include "game/audio/PlayBackgroundSound.h"
#include "game/common/names.h"
#include "game/monster/FootstepSoundMonster.h"
#include "game/monster/NPCMovement.h"
#include "game/monster/PLaySoundeffects.h"
#include "game/monster/monsterBreathing.h"
#include "game/player/PlayerHealth.h"

namespace velmora::game {

namespace {
constexpr float kResetPeriod = 80;
constexpr float kGiveUpSeconds = 10;
constexpr float kGhostGirlRange = 15;
constexpr float kDwellRange = 7;
constexpr float kDwellSeconds = 10;
// The gap between near and far keeps the patrol latch steady: at a distance of 2.5 neither of its
// branches fires.
constexpr float kLatchNear = 2;
constexpr float kLatchFar = 3;
constexpr float kFeelerLength = 1.2f;
constexpr float kStoppingDistance = 1.8f;
constexpr float kWardrobeStoppingDistance = 2.1f;
constexpr float kSmashClipSpeed = 2;
constexpr float kHuntWalkSpeed = 1.3f;
constexpr float kStrikeWindow = 2.5f;
constexpr float kAfterAttackPause = 1;

// Turns `current` towards `wanted` by at most `maxRadians`, keeping its length.
Vec3 rotateTowards(Vec3 current, Vec3 wanted, float maxRadians) {
    const float length = glm::length(current);
    // A zero vector has no direction, and dividing by its length would give no usable result.
    if (length <= 0 || glm::length(wanted) <= 0) return current;
    const Vec3 from = current / length;
    const Vec3 to = glm::normalize(wanted);
    // Rounding can lift the dot product of two unit vectors just above 1, where acos yields NaN.
    const float between = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    // With 0.03 radians left and a limit of 0.05 the turn lands exactly on the wanted direction
    // instead of swinging past it.
    if (between <= maxRadians) return to * length;
    Vec3 pivot = glm::cross(from, to);
    // Vectors pointing opposite ways have a zero cross product and so give no axis; up stands in,
    // or right when the start is itself nearly vertical.
    if (glm::length(pivot) < 1e-6f) pivot = std::abs(from.y) < 0.99f ? axis::up : axis::right;
    return glm::angleAxis(maxRadians, glm::normalize(pivot)) * from * length;
}
}  // namespace

void AIfollow::fields(Fields& f) {
    HunterBase::fields(f);
    f("yellowRay2", yellowRay2);
    f("yellowRay3", yellowRay3);
    f("musicHolder", musicHolder);
    f("followSpeed", followSpeed);
    f("seePlayerTimer", seePlayerTimer);
    f("isFollowing", isFollowing);
    f("numberRoar", numberRoar);
    f("stuckTimer", stuckTimer);
    f("PlayerDead", PlayerDead);
}

void AIfollow::methods(Methods& m) {
    m("followPlayer", [this] { followPlayer(); });
    m("stopfollowPlayer", [this] { stopfollowPlayer(); });
    // Inherited from the base, but bound here so it can be called by name on this hunter.
    m("checkHitPlayer", [this] { checkHitPlayer(); });
    m("randomNav", [this] { randomNav(); });
    m("newNav", [this] { newNav(); });
}

// --- terms shared by the routines ------------------------------------------------------

MusicFade& AIfollow::music() const {
    return musicHolder->get<MusicFade>();
}

// A strike or a door blow outranks the other clips: while either holds, idleRule and walkRule stop
// their clip instead of fading it in.
bool AIfollow::busy() const {
    return attackingPlayer || model().isPlaying("smackDoor");
}

float AIfollow::paceSpeed() const {
    return seePlayer ? followSpeed : kPatrolSpeed;
}

void AIfollow::idleRule() {
    if (busy()) {
        model().stop(clips::kIdle);
    } else {
        model().crossFade(clips::kIdle);
    }
}

void AIfollow::walkRule() {
    if (busy()) {
        model().stop(clips::kWalk);
    } else {
        model().crossFade(clips::kWalk);
        // An unhindered walk also means no door is in the way. Clearing the flag here lets
        // speedByMode give back the normal speed until a feeler reports a door again.
        DoorClosedVisible = false;
    }
}

void AIfollow::smashWith(const std::string& clip) {
    // She stands still for the blow. The passed name only picks which clip gets the new speed; the
    // one played is smackDoor in both cases.
    navComponent->speed = 0;
    model()[clip].speed = kSmashClipSpeed;
    model().crossFade("smackDoor");
    hand().play(clips::kMonsterHitDoor);
}

void AIfollow::motionSwitch() {
    if (stopped()) {
        footsteps().FootstepStop();
        idleRule();
    } else {
        footsteps().FootstepWalk();
        walkRule();
    }
}

// --- first activation --------------------------------------------------------------------

void AIfollow::startWalking() {
    // The same choice as walkRule, but it leaves DoorClosedVisible untouched.
    if (busy()) {
        model().stop(clips::kWalk);
    } else {
        model().crossFade(clips::kWalk);
    }
}

// --- each frame --------------------------------------------------------------------------

void AIfollow::update() {
    periodicReset();
    // With the player dead the frame ends here, so no speed, target or ray result changes any
    // more; only the reset above keeps counting.
    if (PlayerDead) {
        idleRule();
        return;
    }
    takeBearings();
    animateByMotion();
    if (seePlayer) pursuitBookkeeping();
    suppressGhostGirl();
    speedByMode();
    dwell();
    patrolFootstepsLatch();
    // Tested afresh, since giveUp may have cleared seePlayer earlier in this same frame.
    if (seePlayer) pursue();
    castRays();
}

void AIfollow::periodicReset() {
    // The timer counts all the time, not just while she stands still. Once it passes 80 seconds
    // the door flag is dropped and the pace restored, which frees a hunter left at speed 0.
    stuckTimer += time().deltaTime();
    if (stuckTimer <= kResetPeriod) return;
    stuckTimer = 0;
    walkRule();
    DoorClosedVisible = false;
    navComponent->speed = paceSpeed();
}

void AIfollow::animateByMotion() {
    if (attackingPlayer) return;
    if (stopped()) {
        idleRule();
    } else {
        walkRule();
    }
}

void AIfollow::pursuitBookkeeping() {
    if (playerHiding) {
        if (!monsterSearch) {
            // Set before the sequence starts, so the next frame does not start a second search
            // beside it.
            monsterSearch = true;
            startSequence(playerStillHiding());
        }
    } else if (monsterSearch) {
        monsterSearch = false;
        // followPlayer returns at once while this is set, so it must be cleared for the chase to
        // start up again.
        isFollowing = false;
        followPlayer();
    }
    seePlayerTimer += time().deltaTime();
    // noticePlayer puts the timer back to 0, so this fires when more than ten seconds of pursuit
    // have passed since the last sighting.
    if (seePlayerTimer > kGiveUpSeconds) giveUp();
}

void AIfollow::giveUp() {
    seePlayerTimer = 0;
    // No speed is set here: speedByMode runs later in the frame, finds the door flag and seePlayer
    // both clear and applies the patrol speed.
    seePlayer = false;
    isFollowing = false;
    PlayerVisible = false;
    DoorClosedVisible = false;
    model().stop("smackDoor");
    breathing().Walking();
    followSound().monsterFollowSoundStop();
    music().musicFadeUp();
    // The scene must contain an object called Nav1, as the result of the search is used directly.
    target = &scene().find("Nav1")->transform();
}

// The two never act at once: near the player the monster keeps the ghost girl hidden
// and still.
void AIfollow::suppressGhostGirl() {
    // velmoraActive is true while the ghost girl is switched off. It makes each branch run once
    // per crossing: at 14 she goes, and at 15 or more she returns.
    if (distance < kGhostGirlRange && !velmoraActive) {
        velmoraBody->setActive(false);
        velmora->get<NPCMovement>().setEnabled(false);
        velmora->get<Rigidbody>().isKinematic = true;
        calmPlayerHealth();
        roboteyeBack->setActive(true);
        velmoraActive = true;
    } else if (distance >= kGhostGirlRange && velmoraActive) {
        velmoraBody->setActive(true);
        velmora->get<NPCMovement>().setEnabled(true);
        velmora->get<Rigidbody>().isKinematic = false;
        velmoraActive = false;
    }
}

// A closed door keeps her striking here even after the feelers have lost it; the clip
// sped up is "attack", not "smackDoor", as it always was.
void AIfollow::speedByMode() {
    if (DoorClosedVisible) {
        smashWith("attack");
    } else if (seePlayer) {
        navComponent->speed = followSpeed;
    } else {
        navComponent->speed = kPatrolSpeed;
        model().stop("smackDoor");
    }
}

void AIfollow::dwell() {
    if (timerOnOff) timer += time().deltaTime();
    // Coming within 7 of the waypoint starts the count. randomNav is then called in each such
    // frame but does nothing until ten seconds are up.
    if (distanceWaypoint < kDwellRange && !attackingPlayer && !monsterSearch && stopFollow) {
        timerOnOff = true;
        randomNav();
    }
    // Has to follow randomNav, which needs the full timer and the set flag; resetting first would
    // leave it with 0 and no new waypoint.
    if (timer >= kDwellSeconds) {
        timerOnOff = false;
        timer = 0;
    }
}

void AIfollow::patrolFootstepsLatch() {
    // Renewed each frame because the target may be the moving player.
    if (target) navComponent->setDestination(target->position());
    if (seePlayer || isFollowing) return;
    // waypointStop is set while she is under way. Arriving within 2 clears it and leaving beyond 3
    // sets it, so footsteps and clip switch once at each end.
    if (distanceWaypoint < kLatchNear && timerOnOff && waypointStop) {
        motionSwitch();
        waypointStop = false;
    } else if (distanceWaypoint > kLatchFar && !timerOnOff && !monsterSearch && !waypointStop) {
        motionSwitch();
        waypointStop = true;
    }
}

void AIfollow::pursue() {
    target = player;
    if (distance < attackRange) {
        if (!PlayerVisible) {
            turnTowardsPlayer();
        } else if (!startHittingPlayer) {
            attackingPlayer = true;
            startSequence(attackPlayer());
        }
    } else if (distance > attackRange && distance < seeRange) {
        attackingPlayer = false;
        model().stop(clips::kAttack);
        followPlayer();
    }
}

void AIfollow::turnTowardsPlayer() {
    const Vec3 towardsPlayer = player->position() - transform().position();
    // The speed is scaled by the frame time, so the turn rate does not depend on the frame rate.
    const Vec3 facing =
        rotateTowards(transform().forward(), towardsPlayer, speed * time().deltaTime());
    transform().setRotation(lookRotation(facing));
}

void AIfollow::castRays() {
    if (robotdead) return;
    castSightRay();
    castObstacleRays();
}

void AIfollow::castSightRay() {
    RaycastHit hit;
    // A ray that hits nothing leaves PlayerVisible and the door flag as they were.
    if (!sightRayHit(hit) || !seePlayer) return;
    PlayerVisible = hit.tag() == tags::kPlayer;
    // Cleared before the feelers run; if a closed door is still within reach they set it again. In
    // the other order their finding would be wiped.
    DoorClosedVisible = false;
    navComponent->stoppingDistance = kStoppingDistance;
}

void AIfollow::castObstacleRays() {
    RaycastHit hit;
    const Transform& low = yellowRay2->transform();
    // The second feeler is tried only when the first meets nothing. If both miss, the earlier
    // state stands.
    if (!physics().raycast(low.position(), low.forward(), hit, kFeelerLength)) {
        const Transform& high = yellowRay3->transform();
        if (!physics().raycast(high.position(), high.forward(), hit, kFeelerLength)) return;
    }
    meetObstacle(hit.tag());
}

void AIfollow::meetObstacle(const std::string& tag) {
    if (tag == tags::kDoorClosed) {
        DoorClosedVisible = true;
        smashWith("smackDoor");
        navComponent->stoppingDistance = kStoppingDistance;
    } else if (tag == tags::kDoorOpen) {
        DoorClosedVisible = false;
        navComponent->stoppingDistance = kStoppingDistance;
    } else if (tag == tags::kGarderob) {
        // The flag stays false although she strikes, so speedByMode does not carry the blows on
        // once the feelers lose the wardrobe.
        DoorClosedVisible = false;
        navComponent->speed = 0;
        // She stops a little further off here, at 2.1; the other branches write 1.8 again so the
        // wider distance does not stick.
        navComponent->stoppingDistance = kWardrobeStoppingDistance;
        smashWith("smackDoor");
    } else {
        DoorClosedVisible = false;
        model().stop("smackDoor");
        // For this tag the pace is always restored, whereas the branch below leaves the speed
        // alone while she strikes a player she sees.
        if (tag == "broken") {
            if (attackingPlayer) {
                model().stop(clips::kWalk);
            } else {
                model().crossFade(clips::kWalk);
            }
            navComponent->stoppingDistance = kStoppingDistance;
            navComponent->speed = paceSpeed();
        } else {
            navComponent->stoppingDistance = kStoppingDistance;
            if (seePlayer && attackingPlayer) {
                model().stop(clips::kWalk);
            } else {
                navComponent->speed = paceSpeed();
                model().crossFade(clips::kWalk);
            }
        }
    }
}

// --- operations --------------------------------------------------------------------------

void AIfollow::followPlayer() {
    // pursue calls this in each frame within range, so the guard keeps the sounds and the music
    // fade from restarting.
    if (isFollowing) return;
    isFollowing = true;
    // Must come before walkRule, which may clear the door flag; a closed door keeps the speed that
    // smashWith set to 0.
    if (!DoorClosedVisible) navComponent->speed = followSpeed;
    footsteps().FootstepHunt();
    walkRule();
    model()[clips::kWalk].speed = kHuntWalkSpeed;
    breathing().Hunting();
    followSound().monsterFollowSound();
    music().musicFadeDown();
    roars().playRoar();
}

void AIfollow::stopfollowPlayer() {
    // Holds only briefly: the sequence started at the end chooses a random start waypoint.
    target = &scene().find("Nav1")->transform();
    isFollowing = false;
    DoorClosedVisible = false;
    if (!playerHiding) {
        navComponent->speed = paceSpeed();
        walkRule();
        model()[clips::kWalk].speed = kPatrolWalkSpeed;
    }
    breathing().Walking();
    followSound().monsterFollowSoundStop();
    music().musicFadeUp();
    roars().soundPlaying = false;
    roboteyeBack->setActive(true);
    handReset();
    hand().rewind(clips::kMonsterHitDoor);
    startSequence(randomNavAfterAttack());
}

void AIfollow::noticePlayer() {
    HunterBase::noticePlayer();
    seePlayerTimer = 0;
}

void AIfollow::randomNav() {
    if (!timerOnOff) return;
    if (timer < kDwellSeconds) return;
    navComponent->speed = 0;
    idleRule();
    number = static_cast<float>(random().range(1, kWaypointCount + 1));
    newNav();
}

void AIfollow::newNav() {
    handReset();
    navComponent->speed = paceSpeed();
    waypointStop = false;
    aimAtDrawnWaypoint();
}

// --- timed sequences ---------------------------------------------------------------------

Sequence AIfollow::attackPlayer() {
    roars().soundPlaying2 = false;
    // Without a clear view no blow is played; pursue turns her towards the player instead.
    if (!PlayerVisible) co_return;
    if (startHittingPlayer) {
        navComponent->speed = 0;
        co_return;
    }
    numberRoar = static_cast<float>(random().range(1, 5));
    if (numberRoar == 2) roars().playRoar2();
    footsteps().FootstepStop();
    model().stop(clips::kWalk);
    model()[clips::kAttack].speed = kSmashClipSpeed;
    model().crossFade(clips::kAttack);
    // Queued behind the first play, so one attack shows the clip twice.
    model().playQueued(clips::kAttack);
    co_await nextFrame();
    startHittingPlayer = true;
    co_await wait(kStrikeWindow);
    startHittingPlayer = false;
    navComponent->speed = 0;
}

// Each step looks again whether the search still stands: the eye, or the player leaving
// the hiding place, may have called it off; the waits run on regardless.
Sequence AIfollow::playerStillHiding() {
    if (monsterSearch) roboteyeBack->setActive(true);
    co_await wait(3);
    if (monsterSearch) {
        handReset();
        footsteps().FootstepStop();
        waypointStop = false;
        attackingPlayer = false;
        navComponent->speed = 0;
        if (stopped()) idleRule();
        handReset();
    }
    co_await wait(2);
    if (monsterSearch) {
        handReset();
        footsteps().FootstepStop();
    }
    co_await wait(8);
    // Reached 13 seconds after the start, as 3 + 2 + 8.
    if (monsterSearch) {
        handReset();
        // Cleared before stopfollowPlayer, which leaves speed and gait alone while the player
        // counts as hidden.
        playerHiding = false;
        monsterSearch = false;
        waypointStop = true;
        stopfollowPlayer();
    }
}

Sequence AIfollow::randomNavAfterAttack() {
    target = randomStartWaypoint();
    // The new target holds at once, while the patrol gait, the footsteps and the end of the attack
    // wait one second.
    co_await wait(kAfterAttackPause);
    DoorClosedVisible = false;
    walkRule();
    model()[clips::kWalk].speed = kPatrolWalkSpeed;
    footsteps().FootstepWalk();
    attackingPlayer = false;
}

}  // namespace velmora::game
