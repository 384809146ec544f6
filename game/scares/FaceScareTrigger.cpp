/*
 * The player's entry shows the face briefly, hides it, plays the scare sound and then destroys the
 * trigger's own object.
 */
#include "game/scares/FaceScareTrigger.h"

#include "game/audio/PlaySounds.h"
#include "game/common/apparitions.h"

namespace velmora::game {

void FaceScareTrigger::fields(Fields& f) {
    f("velmoraFace", velmoraFace);
    f("soundHolder", soundHolder);
}

void FaceScareTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) startSequence(flashFace());
}

Sequence FaceScareTrigger::flashFace() {
    velmoraFace->setActive(true);
    // At 60 frames per second, 0.08 seconds is about five frames.
    co_await wait(kFaceSeconds);
    velmoraFace->setActive(false);
    soundHolder->get<PlaySounds>().faceScare();
    destroy(gameObject());
}

}  // namespace velmora::game
