#include "game/world/OpenGardeDoors.h"

#include "engine/animation.h"
#include "game/world/leaves.h"

namespace velmora::game {

void OpenGardeDoors::fields(Fields& f) {
    f("animationHolder", animationHolder);
    f("DoorMoving", DoorMoving);
}

void OpenGardeDoors::methods(Methods& m) {
    m("openDoors", [this] { openDoors(); });
}

void OpenGardeDoors::update() {
    if (!animationHolder->get<Animation>().isPlaying("gardeOpen")) return;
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

void OpenGardeDoors::openDoors() {
    animationHolder->get<Animation>().play("gardeOpen");
}

}  // namespace velmora::game
