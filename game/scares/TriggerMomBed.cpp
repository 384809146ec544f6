/*
 * Starts the bed scare once and leaves its release to the face object.
 */
#include "game/scares/TriggerMomBed.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void TriggerMomBed::fields(Fields& f) {
    f("mom", mom);
    f("velmoraFace", velmoraFace);
    f("stopMovement", stopMovement);
    f("touchArea", touchArea);
    f("velmora", velmora);
}

void TriggerMomBed::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || played_) return;
    velmoraFace->setActive(true);
    velmora->setActive(false);
    freezePlayer(stopMovement, touchArea);
    played_ = true;
    startSequence(removeMom());
}

Sequence TriggerMomBed::removeMom() {
    // The mother stays for one second after the face comes up, well within VelmoraHead's three, so
    // she is gone before the player can move.
    co_await wait(1.0f);
    destroy(*mom);
}

}  // namespace velmora::game
