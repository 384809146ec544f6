/*
 * Plays the crawl's final attack when crawlEnd() is called, as TriggerCrawlVelmora does on
 * contact. The player stays frozen for 3.8 + 0.2 = 4 seconds, so this component must stay alive
 * that long to release him.
 */
#include "game/scares/VelmoraCrawlAttackEnd.h"

#include "game/common/apparitions.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void VelmoraCrawlAttackEnd::fields(Fields& f) {
    f("velmoraCrawlAttack", velmoraCrawlAttack);
    f("blackScreen", blackScreen);
    f("velmoraCrawlFace", velmoraCrawlFace);
    f("velmora", velmora);
    f("stopMovement", stopMovement);
    f("touchArea", touchArea);
    f("crawlSound", crawlSound);
}

void VelmoraCrawlAttackEnd::methods(Methods& m) {
    m("crawlEnd", [this] { crawlEnd(); });
}

void VelmoraCrawlAttackEnd::crawlEnd() {
    velmoraCrawlAttack->setActive(true);
    playAtPoint(*this, crawlSound);
    freezePlayer(stopMovement, touchArea);
    startSequence(endCrawl());
}

Sequence VelmoraCrawlAttackEnd::endCrawl() {
    co_await wait(3.8f);
    // The black screen covers the change: the face goes and velmora comes on behind it before the
    // view returns.
    blackScreen->setActive(true);
    velmoraCrawlFace->setActive(false);
    co_await wait(0.2f);
    unfreezePlayer(stopMovement, touchArea);
    velmora->setActive(true);
    blackScreen->setActive(false);
}

}  // namespace velmora::game
