/*
 * Each player entry plays the run clip and the sound and starts a 5-second removal of the ghost;
 * the trigger stays.
 */
#include "game/scares/GhostRunScript.h"

#include "game/common/apparitions.h"
#include "game/common/scare_steps.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void GhostRunScript::fields(Fields& f) {
    f("ghostObject", ghostObject);
    f("Ghostljud", Ghostljud);
}

void GhostRunScript::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    playClip(*ghostObject, "GhostRun2");
    playAtPoint(*this, Ghostljud);
    // A new entry does not extend an earlier countdown: with entries at 0 and 3 seconds, the ghost
    // still goes at 5.
    startSequence(destroyAfter(ghostObject, kRemoveGhostAfter));
}

}  // namespace velmora::game
