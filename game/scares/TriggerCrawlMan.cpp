/*
 * Makes the swap once, on the player's entry. stopVelmora is only deactivated, not destroyed, so
 * it can be switched on again later.
 */
#include "game/scares/TriggerCrawlMan.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void TriggerCrawlMan::fields(Fields& f) {
    f("crawlMan", crawlMan);
    f("stopVelmora", stopVelmora);
}

void TriggerCrawlMan::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    stopVelmora->setActive(false);
    crawlMan->setActive(true);
    destroy(gameObject());
}

}  // namespace velmora::game
