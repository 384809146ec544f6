/*
 * The release only raises ready; the next update() sees it and starts one sequence that destroys
 * this object after 3 seconds.
 */
#include "game/scares/DestroySpider.h"

#include "engine/engine.h"

namespace velmora::game {

void DestroySpider::fields(Fields& f) {
    f("ready", ready);
}

void DestroySpider::update() {
    if (!ready || dyingStarted_) return;
    // ready stays true, so without this latch each later frame would start another sequence.
    dyingStarted_ = true;
    startSequence(dying());
}

void DestroySpider::destroy() {
    ready = true;
}

Sequence DestroySpider::dying() {
    co_await wait(kDyingSeconds);
    log().debug("DieSpider");
    destroy(gameObject());
}

}  // namespace velmora::game
