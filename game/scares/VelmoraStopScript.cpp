/*
 * Switches velmoraActive off and sends her away through Teleportaway(). The trigger stays, so it
 * works on every pass.
 */
#include "game/scares/VelmoraStopScript.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void VelmoraStopScript::fields(Fields& f) {
    f("velmoraActive", velmoraActive);
    f("velmoraScript", velmoraScript);
}

void VelmoraStopScript::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    velmoraActive->setActive(false);
    velmoraScript->Teleportaway();
}

}  // namespace velmora::game
