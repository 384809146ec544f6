/*
 * Replaces the base flash with a custom sequence: the face shows from 0.3 to 0.4 seconds, then the
 * figure is destroyed.
 */
#include "game/scares/VelmoraStandScript.h"

namespace velmora::game {

void VelmoraStandScript::fields(Fields& f) {
    // The base call keeps the inherited fields registered alongside face.
    FlashScare::fields(f);
    f("face", face);
}

Sequence VelmoraStandScript::appear() {
    startFigure(&PlaySounds::velmoraStand, "turnaround");
    co_await wait(0.3f);
    face->setActive(true);
    co_await wait(0.1f);
    face->setActive(false);
    destroy(*animationHolder);
}

}  // namespace velmora::game
