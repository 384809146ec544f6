/*
 * Plays the scream through the shared PlaySounds holder. The trigger lingers for two seconds, so
 * soundOn blocks a second scream if the player re-enters meanwhile.
 */
#include "game/scares/SoundTriggerScream.h"

#include "game/audio/PlaySounds.h"
#include "game/common/apparitions.h"
#include "game/common/scare_steps.h"

namespace velmora::game {

void SoundTriggerScream::fields(Fields& f) {
    f("soundHolder", soundHolder);
    f("soundOn", soundOn);
}

void SoundTriggerScream::onTriggerEnter(Collider& other) {
    if (soundOn || !isPlayer(other)) return;
    soundHolder->get<PlaySounds>().velmoraScream();
    soundOn = true;
    startSequence(destroyAfter(gameObject(), kRemoveAfter));
}

}  // namespace velmora::game
