#include "game/world/DoorOpenClosed.h"

#include "engine/animation.h"
#include "game/monster/HunterBase.h"
#include "game/world/leaves.h"

namespace velmora::game {

void DoorOpenClosed::fields(Fields& f) {
    f("doorOpen", doorOpen);
    f("doorTrigger", doorTrigger);
    f("monster", monster);
    f("doorCarve", doorCarve);
    f("DoorMoving", DoorMoving);
}

void DoorOpenClosed::update() {
    Animation& animation = gameObject().get<Animation>();
    if (!doorOpen && animation.isPlaying("dooropen")) {
        doorOpen = true;
        DoorMoving = true;
        gameObject().setTag("Untagged");
        startSequence(opening());
    }
    if (!doorOpen) return;
    // The cellar door's slam shuts it as surely as a tap: otherwise the shut leaf
    // would read "doorOpen" to the monster and to the next tap.
    if (animation.isPlaying("doorclosed") || animation.isPlaying("DoorCloseCellar")) {
        doorOpen = false;
        DoorMoving = true;
        gameObject().setTag("Untagged");
        startSequence(closing());
        doorCarve->setActive(false);
    }
}

Sequence DoorOpenClosed::opening() {
    co_await wait(kSwingSeconds);
    DoorMoving = false;
    monster->get<HunterBase>().breakDoor = false;
    gameObject().setTag("doorOpen");
    doorCarve->setActive(true);
}

Sequence DoorOpenClosed::closing() {
    co_await wait(kSwingSeconds);
    DoorMoving = false;
    gameObject().setTag("doorClosed");
}

void DoorOpenClosed::onTriggerEnter(Collider& other) {
    passThroughWhileSwinging(*this, other, DoorMoving);
}

}  // namespace velmora::game
