/*
 * Replaces the inherited appearance with a timed sequence: the holder is shown, a clip started,
 * then holder and trigger are deactivated.
 */
#include "game/scares/VelmoraTriggerScript.h"

namespace velmora::game {

void VelmoraTriggerScript::fields(Fields& f) {
    FlashScare::fields(f);
    f("trigger", trigger);
}

Sequence VelmoraTriggerScript::appear() {
    animationHolder->setActive(true);
    startFigure(nullptr, "VelmoraHeadAnim2");
    co_await wait(3.0f);
    animationHolder->setActive(false);
    trigger->setActive(false);
}

}  // namespace velmora::game
