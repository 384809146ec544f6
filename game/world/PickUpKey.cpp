#include "game/world/PickUpKey.h"

#include "engine/physics.h"
#include "game/audio/soundPlay.h"
#include "game/world/CountKey.h"

namespace velmora::game {

void PickUpKey::fields(Fields& f) {
    f("scriptHolder", scriptHolder);
    f("pickup", pickup);
}

void PickUpKey::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("key")) return;
    scriptHolder->get<CountKey>().countUpKey();
    playAtPoint(*this, pickup);
    destroy(other.gameObject());
}

}  // namespace velmora::game
