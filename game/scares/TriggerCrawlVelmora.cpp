/*
 * Two outcomes race here, and each destroys the trigger: the player enters and crawlEnd() runs, or
 * the time runs out and stopVelmora is switched on.
 */
#include "game/scares/TriggerCrawlVelmora.h"

#include "engine/animation.h"
#include "game/common/apparitions.h"
#include "game/scares/VelmoraCrawlAttackEnd.h"

namespace velmora::game {

void TriggerCrawlVelmora::fields(Fields& f) {
    f("stopVelmora", stopVelmora);
    f("EndCrawl", EndCrawl);
    f("crawlAnimation", crawlAnimation);
}

void TriggerCrawlVelmora::start() {
    startSequence(crawl());
}

void TriggerCrawlVelmora::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    // The attack's sequence is started on EndCrawl's component, so it does not depend on this
    // trigger, which goes next.
    EndCrawl->get<VelmoraCrawlAttackEnd>().crawlEnd();
    destroy(gameObject());
}

Sequence TriggerCrawlVelmora::crawl() {
    crawlAnimation->get<Animation>()["Crawling"].speed = kCrawlSpeed;
    co_await wait(kCrawlSeconds);
    stopVelmora->setActive(true);
    destroy(gameObject());
}

}  // namespace velmora::game
