/*
 * Mirrors the player's presence in this volume into the monster's playerHiding flag, set on
 * entering and cleared on leaving. Colliders without the player tag leave the flag alone.
 */
#include "game/world/HidingTrigger.h"

#include "engine/physics.h"
#include "game/common/names.h"
#include "game/monster/HunterBase.h"

namespace velmora::game {

void HidingTrigger::fields(Fields& f) {
    f("monster", monster);
}

void HidingTrigger::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag(tags::kPlayer))
        monster->get<HunterBase>().playerHiding = true;
}

void HidingTrigger::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag(tags::kPlayer))
        monster->get<HunterBase>().playerHiding = false;
}

}  // namespace velmora::game
