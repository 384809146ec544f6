/*
 * Counts a key when a collider tagged kKey touches this object, plays the sound and destroys the
 * key so it cannot be taken again. PickUpObject's taps also end in countUpKey().
 */
#include "game/world/PickUpKey.h"

#include "engine/physics.h"
#include "game/common/names.h"
#include "game/common/sound_play.h"
#include "game/world/CountKey.h"

namespace velmora::game {

void PickUpKey::fields(Fields& f) {
    f("scriptHolder", scriptHolder);
    f("pickup", pickup);
}

void PickUpKey::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::kKey)) return;
    scriptHolder->get<CountKey>().countUpKey();
    playAtPoint(*this, pickup);
    destroy(other.gameObject());
}

}  // namespace velmora::game
