/*
 * Switches on both of the ghost girl's objects when the player enters. The trigger stays, so a
 * later pass switches them on again.
 */
#include "game/scares/VelmoraStartScript.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void VelmoraStartScript::fields(Fields& f) {
    f("velmoraVisible", velmoraVisible);
    f("velmoraActive", velmoraActive);
}

void VelmoraStartScript::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    velmoraActive->setActive(true);
    velmoraVisible->setActive(true);
}

}  // namespace velmora::game
