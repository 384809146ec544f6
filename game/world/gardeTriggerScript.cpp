/*
 * While the player's collider is inside the trigger, the button object is active and the hiding
 * flags on the monster and on the wardrobe body are set; leaving reverses all three. Other
 * colliders are ignored by their tag.
 */
#include "game/world/gardeTriggerScript.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "game/common/names.h"
#include "game/monster/HunterBase.h"
#include "game/world/gardeOpenClosed.h"
#include "game/world/klickGardeCloseButton.h"

namespace velmora::game {

void gardeTriggerScript::fields(Fields& f) {
    f("closeGardeDoors", closeGardeDoors);
    f("monster", monster);
    f("triggerHolder", triggerHolder);
}

void gardeTriggerScript::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    closeGardeDoors->setActive(true);
    monster->get<HunterBase>().playerHiding = true;
    triggerHolder->get<gardeOpenClosed>().triggerAktiverad = true;
}

// Leaving with the doors shut opens them without a sound and resets the button.
void gardeTriggerScript::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    closeGardeDoors->setActive(false);
    monster->get<HunterBase>().playerHiding = false;
    triggerHolder->get<gardeOpenClosed>().triggerAktiverad = false;
    klickGardeCloseButton& button = closeGardeDoors->get<klickGardeCloseButton>();
    // gardeOpen is true after the player has shut the doors, so a wardrobe left standing open
    // needs no clip and returns here.
    if (!button.gardeOpen) return;
    triggerHolder->get<Animation>().play(clips::kGardeOpen);
    // Back to false, so that the next press shuts the doors again.
    button.gardeOpen = false;
}

}  // namespace velmora::game
