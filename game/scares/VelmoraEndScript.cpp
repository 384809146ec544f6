/*
 * Runs the level's ending as soon as the component starts, with no trigger of its own. The text
 * comes at 4 seconds, the fade at 8 and the menu at 14, so the object must stay active throughout.
 */
#include "game/scares/VelmoraEndScript.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void VelmoraEndScript::fields(Fields& f) {
    f("endLjud", endLjud);
    f("youMadeItText", youMadeItText);
    f("fadeBlack", fadeBlack);
    f("joystick", joystick);
    f("joystickRing", joystickRing);
}

void VelmoraEndScript::start() {
    startSequence(endLevel());
}

Sequence VelmoraEndScript::endLevel() {
    joystick->setActive(false);
    joystickRing->setActive(false);
    playAtPoint(*this, endLjud);
    co_await wait(4.0f);
    youMadeItText->setActive(true);
    co_await wait(4.0f);
    fadeBlack->setActive(true);
    co_await wait(6.0f);
    scenes().load("Menu");
}

}  // namespace velmora::game
