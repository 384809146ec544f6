/*
 * Swaps an intact door for its broken remains once doorHealth is zero or less. update() polls the
 * strength, does the swap once, and leaves the sound, the monster's flag and the delayed removal
 * to the breakDoor() sequence.
 */
#include "game/world/DoorHealth.h"

#include "game/common/leaves.h"
#include "game/common/sound_play.h"
#include "game/monster/HunterBase.h"

namespace velmora::game {

void DoorHealth::fields(Fields& f) {
    f("doorSmashLjud", doorSmashLjud);
    f("door", door);
    f("brokenDoor", brokenDoor);
    f("doorHealth", doorHealth);
    f("doorDead", doorDead);
    f("monster", monster);
    f("DoorStop", DoorStop);
    f("Trigger", Trigger);
}

void DoorHealth::update() {
    if (doorHealth > 0 || doorDead) return;
    // Set first so that later updates return above while the holder waits out its last two
    // seconds.
    doorDead = true;
    DoorStop->setActive(false);
    Trigger->setActive(false);
    switchOffIntactLeaf(*door);
    brokenDoor->setActive(true);
    startSequence(breakDoor());
}

Sequence DoorHealth::breakDoor() {
    playAtPoint(*this, doorSmashLjud);
    monster->get<HunterBase>().breakDoor = false;
    co_await wait(kRemoveAfterSeconds);
    destroy(gameObject());
}

}  // namespace velmora::game
