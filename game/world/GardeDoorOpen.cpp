/*
 * Watches for either of two clips, openH or openV, and on the first one seen latches doorOpen and
 * untags the object.
 */
#include "game/world/GardeDoorOpen.h"

#include "engine/animation.h"
#include "game/common/names.h"

namespace velmora::game {

void GardeDoorOpen::fields(Fields& f) {
    f("doorOpen", doorOpen);
}

void GardeDoorOpen::update() {
    if (doorOpen) return;
    Animation& animation = gameObject().get<Animation>();
    if (!animation.isPlaying("openH") && !animation.isPlaying("openV")) return;
    doorOpen = true;
    gameObject().setTag(tags::kUntagged);
}

}  // namespace velmora::game
