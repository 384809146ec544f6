/*
 * Activates the head, starts its figure clip and destroys its own object, all without a wait.
 */
#include "game/scares/triggerMomHead.h"

namespace velmora::game {

void triggerMomHead::fields(Fields& f) {
    FlashScare::fields(f);
    f("activateHead", activateHead);
}

Sequence triggerMomHead::appear() {
    activateHead->setActive(true);
    startFigure(nullptr, "HeadAnim2");
    destroy(gameObject());
    co_return;
}

}  // namespace velmora::game
