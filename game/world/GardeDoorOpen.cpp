#include "game/world/GardeDoorOpen.h"

#include "engine/animation.h"

namespace velmora::game {

void GardeDoorOpen::fields(Fields& f) {
    f("doorOpen", doorOpen);
}

void GardeDoorOpen::update() {
    if (doorOpen) return;
    Animation& animation = gameObject().get<Animation>();
    if (!animation.isPlaying("openH") && !animation.isPlaying("openV")) return;
    doorOpen = true;
    gameObject().setTag("Untagged");
}

}  // namespace velmora::game
