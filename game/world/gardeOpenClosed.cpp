/*
 * Follows the wardrobe's clips in update() and keeps doorOpen and the tags in step with them. The
 * opening clip tags both leaves kGarderob; the closing clip tags this object and, unless
 * triggerAktiverad is set, the leaves as well.
 */
#include "game/world/gardeOpenClosed.h"

#include "engine/animation.h"
#include "game/common/names.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void gardeOpenClosed::fields(Fields& f) {
    f("doorOpen", doorOpen);
    f("triggerAktiverad", triggerAktiverad);
    f("doorH", doorH);
    f("doorV", doorV);
    f("gardeDoorOpen", gardeDoorOpen);
    f("gardeDoorClosed", gardeDoorClosed);
}

void gardeOpenClosed::update() {
    Animation& animation = gameObject().get<Animation>();
    if (!doorOpen && animation.isPlaying(clips::kGardeOpen)) {
        doorOpen = true;
        doorH->setTag(tags::kGarderob);
        doorV->setTag(tags::kGarderob);
    }
    if (!doorOpen) return;
    if (animation.isPlaying(clips::kGardeClosed)) {
        doorOpen = false;
        gameObject().setTag(tags::kGarderob);
        if (triggerAktiverad) return;
        doorH->setTag(tags::kGarderob);
        doorV->setTag(tags::kGarderob);
    }
}

// Plays the sound only: doorOpen changes when update() sees a clip, so calling this opens nothing.
void gardeOpenClosed::openDoor() {
    playAtPoint(*this, gardeDoorOpen);
}
void gardeOpenClosed::closeDoor() {
    playAtPoint(*this, gardeDoorClosed);
}

}  // namespace velmora::game
