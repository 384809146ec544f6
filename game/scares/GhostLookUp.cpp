/*
 * The player's first entry plays the sound and the look-up clip, and the trigger's own object is
 * removed 3 seconds later.
 */
#include "game/scares/GhostLookUp.h"

#include "game/common/apparitions.h"
#include "game/common/scare_steps.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void GhostLookUp::fields(Fields& f) {
    f("Ghostljud", Ghostljud);
    f("ghostanimation", ghostanimation);
    f("activated", activated);
}

void GhostLookUp::onTriggerEnter(Collider& other) {
    if (activated || !isPlayer(other)) return;
    playAtPoint(*this, Ghostljud);
    playClip(*ghostanimation, "ghostlookup");
    // The volume still exists during that wait, so this flag is what turns further entries away.
    activated = true;
    startSequence(destroyAfter(gameObject(), kRemoveAfter));
}

}  // namespace velmora::game
