#include "game/world/DoorOpenClosedSkop.h"

#include "engine/animation.h"

namespace velmora::game {

void DoorOpenClosedSkop::fields(Fields& f) {
    f("doorOpen", doorOpen);
}

void DoorOpenClosedSkop::update() {
    if (doorOpen || !gameObject().get<Animation>().isPlaying("OpenDoor")) return;
    doorOpen = true;
    gameObject().setTag("Untagged");
}

}  // namespace velmora::game
