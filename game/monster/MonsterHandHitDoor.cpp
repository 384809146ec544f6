/*
 * Passes each trigger entry to the shared strikeDoor template, with DoorHealth as the health type
 * and 18 as the damage.
 */
#include "game/monster/MonsterHandHitDoor.h"

#include "game/monster/handStrike.h"
#include "game/world/DoorHealth.h"

namespace velmora::game {

void MonsterHandHitDoor::fields(Fields& f) {
    f("doorSmashLjud", doorSmashLjud);
    f("doorHealthHolder", doorHealthHolder);
}

void MonsterHandHitDoor::onTriggerEnter(Collider& other) {
    strikeDoor<DoorHealth>(*this, other, doorHealthHolder, doorSmashLjud, kDamage);
}

}  // namespace velmora::game
