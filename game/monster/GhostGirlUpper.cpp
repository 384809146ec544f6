/*
 * Supplies the timing, sight test and sighting responses of a teleporting stalker whose player
 * carries PlayerHealthOwn. Both sighting ranges go through sighting(), which refreshes the health
 * reference and sets the state before the drain rate is written. That rate is only stored here:
 * GhostGirlAttack does the draining in its late update, while she is visible, idle and in range.
 */
#include "game/monster/GhostGirlUpper.h"

namespace velmora::game {

namespace {
constexpr float kFirstTeleport = 5;
constexpr float kEscapeHeight = 5;
constexpr float kMiddleDrainRate = 20;
}  // namespace

void GhostGirlUpper::fields(Fields& f) {
    TeleportingStalker::fields(f);
    f("teleportPositionYmax", teleportPositionYmax);
    f("teleportPositionYmin", teleportPositionYmin);
}

float GhostGirlUpper::firstTeleportDelay() const {
    return kFirstTeleport;
}

float GhostGirlUpper::teleportPeriod() const {
    return teleportRepeating;
}

// This health has no death flag she waits for.
bool GhostGirlUpper::playerIsDown() const {
    return false;
}

void GhostGirlUpper::adoptPlayerHealth(GameObject& playerObject) {
    playerHealthScript = playerObject.get<PlayerHealthOwn>();
}

void GhostGirlUpper::recoverPlayer() {
    playerHealthScript->IncreaseHealth();
}

void GhostGirlUpper::turnPlayerToHer() {
    playerHealthScript->faceGhost();
}

void GhostGirlUpper::CheckIfVisible() {
    isVisible = insideViewCone();
}

void GhostGirlUpper::closeSighting(float distanceSqr) {
    sighting([this, distanceSqr] {
        // Both sides are squared distances, so a minimum range of 3 is compared as 9.
        if (distanceSqr <= minimumRangeSqr) turnPlayerToHer();
        playerHealthScript->healthDecayRate = killTime;
        log().debug("Middle");
        nearStinger();
    });
}

void GhostGirlUpper::middleSighting(float) {
    sighting([this] {
        playerHealthScript->healthDecayRate = kMiddleDrainRate;
        log().debug("Max");
        farStinger();
    });
}

// She only stares when the line from her reaches the player himself; anything else in
// between sends her after him again.
void GhostGirlUpper::sighting(const std::function<void()>& onPlayerMet) {
    GameObject* met = lineMeets(myTransform->position(), target->position());
    // A line that meets nothing leaves her state, the health reference and the drain rate as they
    // were.
    if (!met) return;
    playerHealthScript = target->gameObject().get<PlayerHealthOwn>();
    if (isPlayerObject(*met)) {
        myState = NPC::Idle;
        onPlayerMet();
    } else {
        myState = NPC::Chasing;
        recoverPlayer();
    }
}

void GhostGirlUpper::TeleportEnemy() {
    CheckIfVisible();
    if (isVisible) return;
    // Picks his left or right: with minimumRange at 4 she tries a spot 4 units to that side, and
    // stays put if no terrain is found there.
    const float side = random().range(0, 2) == 0 ? -1.0f : 1.0f;
    const Vec3 beside = target->position() + target->right() * minimumRange * side;
    RaycastHit ground;
    if (terrainBelow({beside.x, 0, beside.z}, ground)) {
        placeAt(ground.point + Vec3{0, teleportPositionYmax, 0});
    }
}

void GhostGirlUpper::Teleportaway() {
    placeAt(escapePoint(kEscapeHeight));
}

}  // namespace velmora::game
