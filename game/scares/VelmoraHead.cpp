/*
 * Releases the freeze that TriggerMomBed sets, three seconds after this face object starts.
 */
#include "game/scares/VelmoraHead.h"

#include "game/common/apparitions.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void VelmoraHead::fields(Fields& f) {
    f("stopMovement", stopMovement);
    f("touchArea", touchArea);
    f("velmora", velmora);
    f("headLjud", headLjud);
}

void VelmoraHead::start() {
    startSequence(showFace());
}

Sequence VelmoraHead::showFace() {
    playAtPoint(*this, headLjud);
    co_await wait(kFaceSeconds);
    unfreezePlayer(stopMovement, touchArea);
    velmora->setActive(true);
    // Destruction comes last because the sequence runs on this object; going earlier could leave
    // the player frozen.
    destroy(gameObject());
}

}  // namespace velmora::game
