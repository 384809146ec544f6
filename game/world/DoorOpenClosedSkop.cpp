/*
 * Polls the object's animation and, the first time kOpenDoor is seen playing, latches doorOpen and
 * clears the tag; nothing here undoes it.
 */
#include "game/world/DoorOpenClosedSkop.h"

#include "engine/animation.h"
#include "game/common/names.h"

namespace velmora::game {

void DoorOpenClosedSkop::fields(Fields& f) {
    f("doorOpen", doorOpen);
}

void DoorOpenClosedSkop::update() {
    if (doorOpen || !gameObject().get<Animation>().isPlaying(clips::kOpenDoor)) return;
    doorOpen = true;
    gameObject().setTag(tags::kUntagged);
}

}  // namespace velmora::game
