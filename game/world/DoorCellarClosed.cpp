#include "game/world/DoorCellarClosed.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "game/common/names.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void DoorCellarClosed::fields(Fields& f) {
    f("animationHolder", animationHolder);
    f("doorClosedLjud", doorClosedLjud);
}

// Removing itself is what makes the slam happen only once a game.
void DoorCellarClosed::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    animationHolder->get<Animation>().play(clips::kDoorCloseCellar);
    playAtPoint(*this, doorClosedLjud);
    destroy(gameObject());
}

}  // namespace velmora::game
