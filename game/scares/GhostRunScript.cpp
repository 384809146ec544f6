#include "game/scares/GhostRunScript.h"

#include "game/audio/soundPlay.h"
#include "game/scares/apparitions.h"
#include "game/scares/scareSteps.h"

namespace velmora::game {

void GhostRunScript::fields(Fields& f) {
    f("ghostObject", ghostObject);
    f("Ghostljud", Ghostljud);
}

void GhostRunScript::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    playClip(*ghostObject, "GhostRun2");
    playAtPoint(*this, Ghostljud);
    startSequence(destroyAfter(ghostObject, kRemoveGhostAfter));
}

}  // namespace velmora::game
