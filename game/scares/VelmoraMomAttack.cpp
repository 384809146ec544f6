/*
 * Sets the jump clip's speed at start, ten percent above normal, then waits for the player to
 * enter.
 */
#include "game/scares/VelmoraMomAttack.h"

#include "engine/animation.h"
#include "game/common/apparitions.h"
#include "game/scares/SeeVelmoraMom.h"

namespace velmora::game {

void VelmoraMomAttack::fields(Fields& f) {
    f("velmoraMom", velmoraMom);
    f("playerScript", playerScript);
}

void VelmoraMomAttack::start() {
    velmoraMom->get<Animation>()["Take 001"].speed = kJumpSpeed;
}

void VelmoraMomAttack::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) startSequence(jumpOut());
}

Sequence VelmoraMomAttack::jumpOut() {
    // The figure is switched on before faceGhost() turns the player, and the trigger is removed
    // 1.3 seconds later.
    velmoraMom->setActive(true);
    playerScript->get<SeeVelmoraMom>().faceGhost();
    co_await wait(1.3f);
    destroy(gameObject());
}

}  // namespace velmora::game
