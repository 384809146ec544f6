/*
 * Supplies the timing, sight test and sighting responses of a teleporting stalker whose player
 * carries PlayerHealth. Sightings are judged by lines between side points on her and on the
 * player, and a met player sets her idle and drains him at once. The wired `player` tells whether
 * he is down, while drain and recovery use `playerHealthScript`, which each sighting refreshes
 * before using it.
 */
#include "game/monster/NPCMovement.h"

#include "game/common/names.h"

namespace velmora::game {

namespace {
constexpr float kFirstTeleport = 40;
constexpr float kTeleportPeriodFactor = 1.3f;
constexpr float kTeleportRayHeight = 5000;
constexpr float kMiddleDrainRate = 10;
}  // namespace

void NPCMovement::fields(Fields& f) {
    TeleportingStalker::fields(f);
    f("player", player);
    f("teleportPositionY", teleportPositionY);
    f("velmoraRight", velmoraRight);
    f("velmoraLeft", velmoraLeft);
    f("playerRight", playerRight);
    f("playerLeft", playerLeft);
}

float NPCMovement::firstTeleportDelay() const {
    return kFirstTeleport;
}

float NPCMovement::teleportPeriod() const {
    // Stretches the configured interval: a teleportRepeating of 10 gives a period of 13.
    return teleportRepeating * kTeleportPeriodFactor;
}

bool NPCMovement::playerIsDown() const {
    return player->playerIsDead;
}

void NPCMovement::adoptPlayerHealth(GameObject& playerObject) {
    playerHealthScript = playerObject.get<PlayerHealth>();
}

void NPCMovement::recoverPlayer() {
    playerHealthScript->HealthIncreaseBlood();
}

void NPCMovement::turnPlayerToHer() {
    playerHealthScript->faceGhost();
}

void NPCMovement::drain(float rate) {
    playerHealthScript->healthDecayRateBlood = rate;
    playerHealthScript->HealthDecreaseBlood();
}

// Walls and furniture between them do not hide her; only the view cone does. Ground in
// the way leaves her as she was.
void NPCMovement::CheckIfVisible() {
    GameObject* met = lineMeets(myTransform->position(), target->position());
    if (met && !isTerrain(*met)) isVisible = insideViewCone();
}

// Both lines start at her left side, as they always have.
void NPCMovement::closeSighting(float distanceSqr) {
    playerHealthScript = target->gameObject().get<PlayerHealth>();
    GameObject* met = firstMet(velmoraLeft, playerRight, velmoraLeft, playerLeft);
    // Anything but the player leaves her state alone at this range, whereas middleSighting() sends
    // her chasing.
    if (!met || !met->compareTag(tags::kPlayer)) return;
    myState = NPC::Idle;
    if (distanceSqr < middleRangeSqr) turnPlayerToHer();
    drain(killTime);
    nearStinger();
}

void NPCMovement::middleSighting(float) {
    GameObject* met = firstMet(velmoraRight, playerRight, velmoraLeft, playerLeft);
    if (!met) return;
    playerHealthScript = target->gameObject().get<PlayerHealth>();
    if (met->compareTag(tags::kPlayer)) {
        myState = NPC::Idle;
        turnPlayerToHer();
        drain(kMiddleDrainRate);
        farStinger();
    } else {
        myState = NPC::Chasing;
        recoverPlayer();
    }
}

GameObject* NPCMovement::firstMet(const Ref<Transform>& from1, const Ref<Transform>& to1,
                                  const Ref<Transform>& from2, const Ref<Transform>& to2) {
    // The second line is tried only when the first meets nothing, so an obstacle on the first line
    // is the answer even if the second would reach the player.
    if (GameObject* met = lineMeets(from1->position(), to1->position())) return met;
    return lineMeets(from2->position(), to2->position());
}

void NPCMovement::TeleportEnemy() {
    CheckIfVisible();
    if (isVisible) return;
    const Vec3 behindPlayer = target->position() - target->forward() * minimumRange;
    RaycastHit ground;
    // The downward ray only confirms that there is terrain behind him. She is placed at the
    // computed point itself, not at the ground hit, and without terrain she does not move.
    if (terrainBelow({behindPlayer.x, kTeleportRayHeight, behindPlayer.z}, ground)) {
        placeAt(behindPlayer);
    }
}

void NPCMovement::Teleportaway() {
    placeAt(escapePoint(teleportPositionY));
}

}  // namespace velmora::game
