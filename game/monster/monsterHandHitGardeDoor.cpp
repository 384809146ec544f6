/*
 * Hands each trigger contact to strikeDoor, which ignores colliders not tagged "monsterHandDoor"
 * and otherwise takes kDamage from the gardeDoorHealth and plays the smash here.
 */
#include "game/monster/monsterHandHitGardeDoor.h"

#include "game/monster/handStrike.h"
#include "game/world/gardeDoorHealth.h"

namespace velmora::game {

void monsterHandHitGardeDoor::fields(Fields& f) {
    f("doorSmashLjud", doorSmashLjud);
    f("doorHealthHolder", doorHealthHolder);
}

void monsterHandHitGardeDoor::onTriggerEnter(Collider& other) {
    strikeDoor<gardeDoorHealth>(*this, other, doorHealthHolder, doorSmashLjud, kDamage);
}

}  // namespace velmora::game
