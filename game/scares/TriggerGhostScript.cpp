/*
 * Spawns one ghost with its sound, then destroys the trigger.
 */
#include "game/scares/TriggerGhostScript.h"

#include "game/common/apparitions.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void TriggerGhostScript::fields(Fields& f) {
    f("ghostObject", ghostObject);
    f("spawnPoint", spawnPoint);
    f("Ghostljud", Ghostljud);
}

void TriggerGhostScript::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    // Position comes from spawnPoint but rotation from this trigger, so turn the trigger, not the
    // spawn point, to aim the ghost.
    scene().instantiate(*ghostObject, spawnPoint->position(), transform().rotation());
    playAtPoint(*this, Ghostljud);
    destroy(gameObject());
}

}  // namespace velmora::game
