/*
 * Turns the leaf's own animation into state. update() notices an opening or closing clip, flips
 * doorOpen and untags the leaf for the length of the swing; the opening() or closing() sequence
 * then publishes the final tag after kSwingSeconds. DoorMoving spans the same time, and
 * onTriggerEnter() hands it to passThroughWhileSwinging().
 */
#include "game/world/DoorOpenClosed.h"

#include "engine/animation.h"
#include "game/common/leaves.h"
#include "game/common/names.h"
#include "game/monster/HunterBase.h"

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
    if (!doorOpen && animation.isPlaying(clips::kDooropen)) {
        doorOpen = true;
        DoorMoving = true;
        // With no door tag, OpenDoor's tap handler finds no branch for the leaf, so a tap in
        // mid-swing does nothing.
        gameObject().setTag(tags::kUntagged);
        startSequence(opening());
    }
    if (!doorOpen) return;
    // The cellar door's slam shuts it as surely as a tap: otherwise the shut leaf
    // would read "doorOpen" to the monster and to the next tap.
    if (animation.isPlaying(clips::kDoorclosed) || animation.isPlaying(clips::kDoorCloseCellar)) {
        doorOpen = false;
        DoorMoving = true;
        gameObject().setTag(tags::kUntagged);
        startSequence(closing());
        // doorCarve goes off as closing begins, whereas opening() turns it on only after the
        // swing.
        doorCarve->setActive(false);
    }
}

Sequence DoorOpenClosed::opening() {
    co_await wait(kSwingSeconds);
    DoorMoving = false;
    // An open door needs no breaking, so the monster's flag is dropped here.
    monster->get<HunterBase>().breakDoor = false;
    gameObject().setTag(tags::kDoorOpen);
    doorCarve->setActive(true);
}

Sequence DoorOpenClosed::closing() {
    co_await wait(kSwingSeconds);
    DoorMoving = false;
    gameObject().setTag(tags::kDoorClosed);
}

void DoorOpenClosed::onTriggerEnter(Collider& other) {
    passThroughWhileSwinging(*this, other, DoorMoving);
}

}  // namespace velmora::game
