/*
 * Starts the slam's sound and animation together when the player enters. Both belong to other
 * holders, and destroying the trigger afterwards keeps the slam from repeating.
 */
#include "game/scares/TriggerDoorSlam.h"

#include "game/audio/PlaySounds.h"
#include "game/common/apparitions.h"
#include "game/common/scare_steps.h"

namespace velmora::game {

void TriggerDoorSlam::fields(Fields& f) {
    f("animationHolder", animationHolder);
    f("soundHolder", soundHolder);
}

void TriggerDoorSlam::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    soundHolder->get<PlaySounds>().slamDoor();
    playClip(*animationHolder, "DoorSlam");
    destroy(gameObject());
}

}  // namespace velmora::game
