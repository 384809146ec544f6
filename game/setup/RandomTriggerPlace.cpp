/*
 * Passes three triggers and the number field to keepOneAtRandom at start, which does the draw and
 * the removal.
 */
#include "game/setup/RandomTriggerPlace.h"

#include "game/common/random_layout.h"

namespace velmora::game {

void RandomTriggerPlace::fields(Fields& f) {
    f("trigger1", trigger1);
    f("trigger2", trigger2);
    f("trigger3", trigger3);
    f("number", number);
}

void RandomTriggerPlace::start() {
    keepOneAtRandom(*this, number, {&trigger1, &trigger2, &trigger3});
}

}  // namespace velmora::game
