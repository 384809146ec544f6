#include "game/world/gardeOpenClosed.h"

#include "engine/animation.h"
#include "game/audio/soundPlay.h"

namespace velmora::game {

void gardeOpenClosed::fields(Fields& f) {
    f("doorOpen", doorOpen);
    f("triggerAktiverad", triggerAktiverad);
    f("doorH", doorH);
    f("doorV", doorV);
    f("gardeDoorOpen", gardeDoorOpen);
    f("gardeDoorClosed", gardeDoorClosed);
}

void gardeOpenClosed::update() {
    Animation& animation = gameObject().get<Animation>();
    if (!doorOpen && animation.isPlaying("gardeOpen")) {
        doorOpen = true;
        doorH->setTag("garderob");
        doorV->setTag("garderob");
    }
    if (!doorOpen) return;
    if (animation.isPlaying("gardeClosed")) {
        doorOpen = false;
        gameObject().setTag("garderob");
        if (triggerAktiverad) return;
        doorH->setTag("garderob");
        doorV->setTag("garderob");
    }
}

void gardeOpenClosed::openDoor() {
    playAtPoint(*this, gardeDoorOpen);
}
void gardeOpenClosed::closeDoor() {
    playAtPoint(*this, gardeDoorClosed);
}

}  // namespace velmora::game
