/*
 * Sets the ghost girl's teleportPositionY to -6 when the player enters; leaving the volume does
 * not reset it, but GoUpstairs overwrites the same field.
 */
#include "game/world/GoDownStairs.h"

#include "game/common/names.h"
#include "game/monster/NPCMovement.h"

namespace velmora::game {

void GoDownStairs::fields(Fields& f) {
    f("ghostGirl", ghostGirl);
    f("mapHolder", mapHolder);
}

void GoDownStairs::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    ghostGirl->get<NPCMovement>().teleportPositionY = kCellarEscapeHeight;
}

}  // namespace velmora::game
