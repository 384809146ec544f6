/*
 * Writes the derived class's height on each player entry; the trigger stays, so floors can be
 * revisited.
 */
#include "game/scares/StalkerFloor.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void StalkerFloor::fields(Fields& f) {
    f("velmoraScript", velmoraScript);
}

void StalkerFloor::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) velmoraScript->teleportPositionY = height();
}

}  // namespace velmora::game
