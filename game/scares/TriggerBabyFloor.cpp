/*
 * Swaps the heads once, on the player's entry. Despite the numbering, Heads2 is the set that goes
 * and Heads1 the set that appears; trigger2 is destroyed too, so it can no longer fire.
 */
#include "game/scares/TriggerBabyFloor.h"

#include "game/audio/playSoundEffects.h"
#include "game/common/apparitions.h"

namespace velmora::game {

void TriggerBabyFloor::fields(Fields& f) {
    f("Heads2", Heads2);
    f("Heads1", Heads1);
    f("trigger2", trigger2);
    f("soundEffectsHolder", soundEffectsHolder);
}

void TriggerBabyFloor::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    destroy(*Heads2);
    destroy(*trigger2);
    Heads1->setActive(true);
    soundEffectsHolder->get<playSoundEffects>().monsterHeads();
    destroy(gameObject());
}

}  // namespace velmora::game
