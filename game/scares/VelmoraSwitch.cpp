/*
 * Asks shows() on each player entry, so derived classes decide only the state, not the trigger
 * handling.
 */
#include "game/scares/VelmoraSwitch.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void VelmoraSwitch::fields(Fields& f) {
    f("velmora", velmora);
}

void VelmoraSwitch::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) velmora->setActive(shows());
}

}  // namespace velmora::game
