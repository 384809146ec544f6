/*
 * Takes the items a living player taps within kReach, sorted by tag in take(). Keys and book pages
 * are counted by the components on their holders, then sounded and destroyed. Potions go through
 * drinkOrRefuse(), which leaves them in place when health is full.
 */
#include "game/world/PickUpObject.h"

#include "game/common/names.h"
#include "game/common/sound_play.h"
#include "game/common/taps.h"
#include "game/player/PlayerHealth.h"
#include "game/world/CountKey.h"
#include "game/world/TextInactivate.h"
#include "game/world/countBookPages.h"

namespace velmora::game {

void PickUpObject::fields(Fields& f) {
    f("layerMask", layerMask);
    f("fillHealthPlayer", fillHealthPlayer);
    f("pickupMedi", pickupMedi);
    f("pickupKey", pickupKey);
    f("pickupBookPage", pickupBookPage);
    f("scriptHolderKey", scriptHolderKey);
    f("scriptHolderBookPages", scriptHolderBookPages);
    f("HealthFullSkylt", HealthFullSkylt);
}

void PickUpObject::update() {
    if (fillHealthPlayer->get<PlayerHealth>().playerIsDead) return;
    // OpenDoor has the same default mask, so both may receive the same tap; they act on different
    // tags, so an item is not handled twice.
    forEachTap(*this, kReach, static_cast<std::uint32_t>(layerMask),
               [this](GameObject& hit) { take(hit); });
}

void PickUpObject::take(GameObject& item) {
    if (item.compareTag("potion")) {
        drinkOrRefuse(item);
    } else if (item.compareTag(tags::kKey)) {
        scriptHolderKey->get<CountKey>().countUpKey();
        playAtPoint(*this, pickupKey);
        destroy(item);
    } else if (item.compareTag("bookpage")) {
        scriptHolderBookPages->get<countBookPages>().countUpBookPages();
        playAtPoint(*this, pickupBookPage);
        destroy(item);
    }
}

// The health component caps the sum at full health in its next frame.
void PickUpObject::drinkOrRefuse(GameObject& potion) {
    PlayerHealth& health = fillHealthPlayer->get<PlayerHealth>();
    // At health 95 the potion is used and the sum stands at 155 until it is capped; at 100 the
    // potion stays and the sign is shown instead.
    if (health.health < kFullHealth) {
        health.health += kPotionHealth;
        playAtPoint(*this, pickupMedi);
        destroy(potion);
    } else {
        TextInactivate::show(*this, *HealthFullSkylt);
    }
}

}  // namespace velmora::game
