/*
 * Destroys the linked trigger for good when the player enters; other colliders leave it armed.
 */
#include "game/scares/TriggerDestroyer.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void TriggerDestroyer::fields(Fields& f) {
    f("trigger", trigger);
}

void TriggerDestroyer::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) destroy(*trigger);
}

}  // namespace velmora::game
