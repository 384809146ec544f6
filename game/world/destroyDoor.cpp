/*
 * Destroys doorParent as soon as doorTimer() is called, directly or by its registered name; it
 * does no waiting itself.
 */
#include "game/world/destroyDoor.h"

namespace velmora::game {

void destroyDoor::fields(Fields& f) {
    f("doorParent", doorParent);
}

void destroyDoor::methods(Methods& m) {
    m("doorTimer", [this] { doorTimer(); });
}

void destroyDoor::doorTimer() {
    destroy(*doorParent);
}

}  // namespace velmora::game
