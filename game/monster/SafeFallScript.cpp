/*
 * Calls the stalker's own Teleportaway() whenever a collider tagged "velmora" enters this trigger.
 */
#include "game/monster/SafeFallScript.h"

#include "engine/physics.h"

namespace velmora::game {

void SafeFallScript::fields(Fields& f) {
    f("velmoraScript", velmoraScript);
}

void SafeFallScript::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("velmora")) velmoraScript->Teleportaway();
}

}  // namespace velmora::game
