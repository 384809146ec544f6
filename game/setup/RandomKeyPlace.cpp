/*
 * Draws one of three key layouts at start and passes it to switchOnLayout.
 */
#include "game/setup/RandomKeyPlace.h"

#include "engine/engine.h"
#include "game/common/random_layout.h"

namespace velmora::game {

void RandomKeyPlace::fields(Fields& f) {
    f("keyPlace1", keyPlace1);
    f("keyPlace2", keyPlace2);
    f("keyPlace3", keyPlace3);
    f("singlekeyPlace1_1", singlekeyPlace1_1);
    f("number", number);
}

void RandomKeyPlace::start() {
    // Gives 1, 2 or 3, as 4 is left out; 1 is the row with two objects.
    number = random().range(1, 4);
    switchOnLayout({{&keyPlace1, &singlekeyPlace1_1}, {&keyPlace2}, {&keyPlace3}}, number);
}

}  // namespace velmora::game
