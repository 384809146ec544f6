/*
 * Each frame update() picks a state from the squared distance to the target, and for a wraith from
 * whether she is seen, then actOnState() turns it into a facing or a desired velocity.
 * fixedUpdate() hands that velocity to the rigid body while she touches Terrain. Her jumps run
 * apart from this on a repeating timer. start() must come first, since it fills the references and
 * squared ranges the rest relies on.
 */
#include "game/monster/TeleportingStalker.h"

namespace velmora::game {

namespace {
constexpr float kFeelerOffset = 0.2f;
constexpr float kFeelerPush = 0.3f;
// Compared with a squared speed, so the limit is about 1.32 units per second.
constexpr float kStuckSpeedSqr = 1.75f;
constexpr float kStuckSidestep = 20;
constexpr float kSamePlace = 0.00001f;

// The unit vector from `from` to `to`, or zero when the two points coincide.
Vec3 unitTowards(Vec3 from, Vec3 to) {
    const Vec3 offset = to - from;
    const float length = glm::length(offset);
    return length > kSamePlace ? offset / length : Vec3{0, 0, 0};
}
}  // namespace

void TeleportingStalker::fields(Fields& f) {
    f("target", target);
    f("moveSpeed", moveSpeed);
    f("turnSpeed", turnSpeed);
    f("rayDistance", rayDistance);
    f("teleportPositionXmax", teleportPositionXmax);
    f("teleportPositionXmin", teleportPositionXmin);
    f("teleportPositionZmax", teleportPositionZmax);
    f("teleportPositionZmin", teleportPositionZmin);
    f("myState", myState);
    f("minimumRange", minimumRange);
    f("middleRange", middleRange);
    f("maximumRange", maximumRange);
    f("isNpcChasing", isNpcChasing);
    f("freeRoamTimer", freeRoamTimer);
    f("freeRoamTimerMax", freeRoamTimerMax);
    f("freeRoamTimerMaxRange", freeRoamTimerMaxRange);
    f("freeRoamTimerMaxAdjusted", freeRoamTimerMaxAdjusted);
    f("isWraith", isWraith);
    f("isVisible", isVisible);
    f("offScreenDot", offScreenDot);
    f("enemySightedSound", enemySightedSound);
    f("enemySightedSoundFar", enemySightedSoundFar);
    f("killTime", killTime);
    f("onSighted", onSighted);
    f("teleportRepeating", teleportRepeating);
}

void TeleportingStalker::start() {
    myTransform = transform();
    myRigidbody = gameObject().get<Rigidbody>();
    myRigidbody->freezeRotation = true;
    freeRoamTimer = 0;
    if (isWraith) {
        startTeleports(firstTeleportDelay());
        // A found "Player" object replaces a target set beforehand; if none is found, that target
        // stays.
        findPlayer();
    }
    if (!target) {
        log().warning("No Target Object in the Inspector");
        target = scene().find("Player")->transform();
    }
    // Squared once so the distance tests need no square root. A range changed after this point has
    // no effect on them.
    minimumRangeSqr = minimumRange * minimumRange;
    middleRangeSqr = middleRange * middleRange;
    maximumRangeSqr = maximumRange * maximumRange;
}

void TeleportingStalker::onEnable() {
    // False on the first enable, so start() alone begins the timer with its first delay; a later
    // enable waits one full period instead.
    if (!teleportsEnded_) return;
    teleportsEnded_ = false;
    startTeleports(teleportPeriod());
}

void TeleportingStalker::onDisable() {
    // Disabling just this component leaves the object active and the jumps running, so nothing is
    // marked for a restart.
    if (!teleporting_ || gameObject().activeInHierarchy()) return;
    teleporting_ = false;
    teleportsEnded_ = true;
}

void TeleportingStalker::startTeleports(float first) {
    teleporting_ = true;
    repeat(first, teleportPeriod(), [this] { TeleportEnemy(); });
}

void TeleportingStalker::findPlayer() {
    Ref<GameObject> playerObject = scene().find("Player");
    if (!playerObject) {
        log().debug("no object named player was found");
        return;
    }
    target = playerObject->transform();
    adoptPlayerHealth(*playerObject);
}

void TeleportingStalker::update() {
    if (playerIsDown()) return;
    if (isWraith) {
        WraithDecisions();
    } else {
        MakeSomeDecisions();
    }
    actOnState();
}

void TeleportingStalker::actOnState() {
    switch (myState) {
        case NPC::Idle:
            faceTargetHorizontally();
            // Keeping the vertical speed lets her go on falling while she stands still.
            desiredVelocity = {0, myRigidbody->velocity().y, 0};
            break;
        case NPC::FreeRoam:
            roam();
            break;
        case NPC::Chasing:
            Moving(unitTowards(myTransform->position(), target->position()));
            break;
        case NPC::RunningAway:
            Moving(unitTowards(target->position(), myTransform->position()));
            break;
    }
}

void TeleportingStalker::faceTargetHorizontally() {
    const Vec3 player = target->position();
    myTransform->lookAt({player.x, myTransform->position().y, player.z});
}

void TeleportingStalker::roam() {
    freeRoamTimer += time().deltaTime();
    if (freeRoamTimer > freeRoamTimerMaxAdjusted) {
        freeRoamTimer = 0;
        // With the defaults 5 and 1.5 the next change of direction comes after 3.5 to 6.5 seconds.
        freeRoamTimerMaxAdjusted =
            freeRoamTimerMax + random().range(-freeRoamTimerMaxRange, freeRoamTimerMaxRange);
        // Flattened, not renormalised: a steep draw gives a short roaming direction.
        calcDir = random().onUnitSphere();
        calcDir.y = 0;
    }
    Moving(calcDir);
}

void TeleportingStalker::fixedUpdate() {
    // Off the Terrain her velocity is left to the physics, so a fall or a push is not overwritten.
    if (playerIsDown() || !isGrounded) return;
    myRigidbody->setVelocity(desiredVelocity);
}

void TeleportingStalker::Moving(Vec3 direction) {
    avoidObstacles(direction);
    if (glm::dot(myRigidbody->velocity(), myRigidbody->velocity()) < kStuckSpeedSqr) {
        // At 20 the sidestep outweighs a unit direction, so a slow or blocked body turns almost
        // fully to its right. Setting off from rest triggers it too.
        direction += kStuckSidestep * myTransform->right();
    }
    const Quat wanted = lookRotation(direction);
    // Turns by a fraction of the remaining angle: turnSpeed 2 in a 0.02 second frame covers 4
    // percent of it.
    myTransform->setRotation(
        slerp(myTransform->rotation(), wanted, turnSpeed * time().deltaTime()));
    // She moves where she now faces, not where she wants to go, so her path curves as the turn
    // catches up.
    desiredVelocity = myTransform->forward() * moveSpeed;
    desiredVelocity.y = myRigidbody->velocity().y;
}

// The right feeler only looks when the left one sees nothing at all, Terrain included.
void TeleportingStalker::avoidObstacles(Vec3& direction) {
    const Vec3 side = myTransform->right() * kFeelerOffset;
    for (const Vec3 origin : {myTransform->position() - side, myTransform->position() + side}) {
        RaycastHit hit;
        if (!physics().raycast(origin, myTransform->forward(), hit, rayDistance)) continue;
        // The surface normal bends her course away from the obstacle; Terrain is skipped so that
        // slopes don't deflect her.
        if (!isTerrain(hit.gameObject())) direction += kFeelerPush * hit.normal;
        return;
    }
}

// With a middle range of 5 and a maximum of 20, one who is not chasing runs away at distance 10
// (100 lies between 25 and 400) but roams at 3 or 25.
void TeleportingStalker::MakeSomeDecisions() {
    const float distanceSqr = distanceToPlayerSqr();
    if (distanceSqr > maximumRangeSqr || distanceSqr < middleRangeSqr) {
        myState = isNpcChasing ? NPC::Chasing : NPC::FreeRoam;
    } else if (!isNpcChasing) {
        myState = NPC::RunningAway;
    } else {
        myState = distanceSqr < minimumRangeSqr ? NPC::Idle : NPC::Chasing;
    }
}

void TeleportingStalker::WraithDecisions() {
    // Goes first so that a derived class can refresh isVisible before it selects the branch below.
    CheckIfVisible();
    const float distanceSqr = distanceToPlayerSqr();
    if (!isVisible) {
        unseenStep(distanceSqr);
    } else if (distanceSqr > maximumRangeSqr) {
        farSighting();
    } else if (distanceSqr <= middleRangeSqr) {
        closeSighting(distanceSqr);
    } else if (distanceSqr < maximumRangeSqr) {
        // At exactly the maximum range, with a smaller middle range, no case applies and the last
        // state holds.
        middleSighting(distanceSqr);
    }
}

// Two separate tests: a sighting at both ranges sends her away twice in one frame.
void TeleportingStalker::unseenStep(float distanceSqr) {
    // The flag shows that the near stinger sounded while she was seen, so she leaves only after a
    // real sighting.
    if (distanceSqr < middleRangeSqr && hasPlayedSeenSound) Teleportaway();
    if (distanceSqr < maximumRangeSqr && hasPlayedSeenSoundFar) Teleportaway();
    // Uses the distance measured before a jump; the new position counts from the next frame.
    myState = distanceSqr < minimumRangeSqr ? NPC::Idle : NPC::Chasing;
    recoverPlayer();
    // Clearing both flags arms the stingers and the onSighted calls for the next sighting.
    hasPlayedSeenSound = false;
    hasPlayedSeenSoundFar = false;
}

void TeleportingStalker::farSighting() {
    GameObject* met = lineMeets(myTransform->position(), target->position());
    // If something else stands between them the state is left alone, so she can keep chasing
    // behind cover.
    if (met && isPlayerObject(*met)) myState = NPC::Idle;
    recoverPlayer();
}

Vec3 TeleportingStalker::directionFromPlayer() const {
    return unitTowards(target->position(), myTransform->position());
}

bool TeleportingStalker::insideViewCone() const {
    // Both vectors have length one, so the dot product is the cosine of the angle: 0.8 gives a
    // cone of about 37 degrees to each side. On one spot the product is 0, which lies outside that
    // cone.
    return glm::dot(target->forward(), directionFromPlayer()) > offScreenDot;
}

float TeleportingStalker::distanceToPlayerSqr() const {
    const Vec3 offset = target->position() - myTransform->position();
    return glm::dot(offset, offset);
}

GameObject* TeleportingStalker::lineMeets(Vec3 from, Vec3 to) {
    RaycastHit hit;
    return physics().linecast(from, to, hit) ? &hit.gameObject() : nullptr;
}

bool TeleportingStalker::isPlayerObject(const GameObject& object) const {
    // Compares names, not identity, so another object with the target's name also counts.
    return object.name() == target->gameObject().name();
}

bool TeleportingStalker::isTerrain(const GameObject& object) {
    return object.compareTag("Terrain");
}

bool TeleportingStalker::terrainBelow(Vec3 origin, RaycastHit& hit) {
    // Anything else lying above the Terrain makes this false, even though `hit` may then be
    // filled.
    return physics().raycast(origin, -axis::up, hit) && isTerrain(hit.gameObject());
}

void TeleportingStalker::placeAt(Vec3 position) {
    myTransform->setPosition(position);
}

Vec3 TeleportingStalker::escapePoint(float y) {
    const float x = random().range(teleportPositionXmin, teleportPositionXmax);
    const float z = random().range(teleportPositionZmin, teleportPositionZmax);
    return {x, y, z};
}

void TeleportingStalker::nearStinger() {
    if (hasPlayedSeenSound) return;
    // Must come before the flag is set, since beginSighting() does nothing once either flag is
    // true.
    beginSighting();
    audio().playClipAtPoint(enemySightedSound, target->position());
    turnPlayerToHer();
    hasPlayedSeenSound = true;
}

void TeleportingStalker::farStinger() {
    if (hasPlayedSeenSoundFar) return;
    beginSighting();
    audio().playClipAtPoint(enemySightedSoundFar, target->position());
    hasPlayedSeenSoundFar = true;
}

void TeleportingStalker::beginSighting() {
    // Whichever stinger comes first makes the calls; moving from far to near within one sighting
    // doesn't repeat them.
    if (hasPlayedSeenSound || hasPlayedSeenSoundFar) return;
    for (const MethodBinding& call : onSighted) call.invoke();
}

void TeleportingStalker::onCollisionEnter(Collision& collision) {
    touchGround(collision, true);
}

void TeleportingStalker::onCollisionStay(Collision& collision) {
    // Restores the flag when she leaves one Terrain collider while still resting on another.
    touchGround(collision, true);
}

void TeleportingStalker::onCollisionExit(Collision& collision) {
    touchGround(collision, false);
}

void TeleportingStalker::touchGround(Collision& collision, bool grounded) {
    if (isTerrain(collision.gameObject())) isGrounded = grounded;
}

}  // namespace velmora::game
