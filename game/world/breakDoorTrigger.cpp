/*
 * Raises the monster's breakDoor flag when an enemy-tagged collider enters the volume and lowers
 * it when one leaves. The flag is written through the monster reference, not through the collider.
 */
#include "game/world/breakDoorTrigger.h"

#include "engine/physics.h"
#include "game/common/names.h"
#include "game/monster/HunterBase.h"

namespace velmora::game {

void breakDoorTrigger::fields(Fields& f) {
    f("monster", monster);
}

void breakDoorTrigger::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag(tags::kEnemy)) monster->get<HunterBase>().breakDoor = true;
}

void breakDoorTrigger::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag(tags::kEnemy)) monster->get<HunterBase>().breakDoor = false;
}

}  // namespace velmora::game
