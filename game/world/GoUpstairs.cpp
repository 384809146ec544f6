/*
 * Sets the ghost girl's teleportPositionY to -2 when the player enters, the counterpart of
 * GoDownStairs, so the stair volume entered last decides the height.
 */
#include "game/world/GoUpstairs.h"

#include "game/common/names.h"
#include "game/monster/NPCMovement.h"

namespace velmora::game {

void GoUpstairs::fields(Fields& f) {
    f("ghostGirl", ghostGirl);
    f("mapHolder", mapHolder);
}

void GoUpstairs::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    ghostGirl->get<NPCMovement>().teleportPositionY = kGroundFloorEscapeHeight;
}

}  // namespace velmora::game
