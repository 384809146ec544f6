/*
 * Plays the opening clip on animationHolder when openDoors() is called, and sets DoorMoving when
 * update() sees that clip playing. swing() clears the flag after kSwingSeconds, and
 * onTriggerEnter() hands it to passThroughWhileSwinging().
 */
#include "game/world/OpenGardeDoors.h"

#include "engine/animation.h"
#include "game/common/leaves.h"
#include "game/common/names.h"

namespace velmora::game {

void OpenGardeDoors::fields(Fields& f) {
    f("animationHolder", animationHolder);
    f("DoorMoving", DoorMoving);
}

void OpenGardeDoors::methods(Methods& m) {
    m("openDoors", [this] { openDoors(); });
}

void OpenGardeDoors::update() {
    if (!animationHolder->get<Animation>().isPlaying(clips::kGardeOpen)) return;
    DoorMoving = true;
    startSequence(swing());
}

Sequence OpenGardeDoors::swing() {
    co_await wait(kSwingSeconds);
    DoorMoving = false;
}

void OpenGardeDoors::onTriggerEnter(Collider& other) {
    passThroughWhileSwinging(*this, other, DoorMoving);
}

// Only starts the clip; DoorMoving follows from update().
void OpenGardeDoors::openDoors() {
    animationHolder->get<Animation>().play(clips::kGardeOpen);
}

}  // namespace velmora::game
