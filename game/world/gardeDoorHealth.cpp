/*
 * Breaks a two-leaf wardrobe as one unit. Both leaves share doorHealth, and when it is used up
 * update() swaps them for their remains once and starts breakDoors(). The trigger callbacks tell
 * the monster, through breakDoor, when an enemy-tagged collider comes to the doors or leaves them.
 */
#include "game/world/gardeDoorHealth.h"

#include "engine/physics.h"
#include "game/common/leaves.h"
#include "game/common/names.h"
#include "game/common/sound_play.h"
#include "game/monster/HunterBase.h"

namespace velmora::game {

void gardeDoorHealth::fields(Fields& f) {
    f("doorSmashLjud", doorSmashLjud);
    f("door1", door1);
    f("door2", door2);
    f("brokenDoor1", brokenDoor1);
    f("brokenDoor2", brokenDoor2);
    f("doorHealth", doorHealth);
    f("doorDead", doorDead);
    f("monster", monster);
    f("closeGardeDoors", closeGardeDoors);
    f("DoorStop1", DoorStop1);
    f("DoorStop2", DoorStop2);
    f("Trigger", Trigger);
}

void gardeDoorHealth::update() {
    if (doorHealth > 0 || doorDead) return;
    // Latched because the object lives on for kRemoveAfterSeconds with doorHealth still at zero or
    // below.
    doorDead = true;
    DoorStop1->setActive(false);
    DoorStop2->setActive(false);
    Trigger->setActive(false);
    switchOffIntactLeaf(*door1);
    switchOffIntactLeaf(*door2);
    brokenDoor1->setActive(true);
    brokenDoor2->setActive(true);
    closeGardeDoors->setActive(false);
    startSequence(breakDoors());
}

Sequence gardeDoorHealth::breakDoors() {
    playAtPoint(*this, doorSmashLjud);
    closeGardeDoors->setActive(false);
    co_await wait(kRemoveAfterSeconds);
    // Here the flag drops after the wait, unlike in DoorHealth. destroy() comes last because it
    // removes the object that runs this sequence.
    monster->get<HunterBase>().breakDoor = false;
    destroy(gameObject());
}

void gardeDoorHealth::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag(tags::kEnemy)) monster->get<HunterBase>().breakDoor = true;
}

void gardeDoorHealth::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag(tags::kEnemy)) monster->get<HunterBase>().breakDoor = false;
}

}  // namespace velmora::game
