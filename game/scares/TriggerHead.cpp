/*
 * Prepares the bed scene in one step when the player enters, then destroys the trigger so it
 * happens once.
 */
#include "game/scares/TriggerHead.h"

#include "engine/animation.h"
#include "game/common/apparitions.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void TriggerHead::fields(Fields& f) {
    f("animationHolder", animationHolder);
    f("doorClosedLjud", doorClosedLjud);
    f("door", door);
    f("momBed", momBed);
    f("Texture", Texture);
    f("maerwenFace", maerwenFace);
}

void TriggerHead::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    animationHolder->get<Animation>().play("DoorClosed");
    playAtPoint(*this, doorClosedLjud);
    // From here on, code that compares tags sees this door as "selfClosedDoor" instead of under
    // its former tag.
    door->setTag("selfClosedDoor");
    momBed->setActive(true);
    maerwenFace->get<MeshRenderer>().material.mainTexture = Texture;
    destroy(gameObject());
}

}  // namespace velmora::game
