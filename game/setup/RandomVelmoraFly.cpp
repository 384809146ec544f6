/*
 * At start, gives keepOneAtRandom the three objects and the number field; the choice itself is
 * made there.
 */
#include "game/setup/RandomVelmoraFly.h"

#include "game/common/random_layout.h"

namespace velmora::game {

void RandomVelmoraFly::fields(Fields& f) {
    f("object1", object1);
    f("object2", object2);
    f("object3", object3);
    f("number", number);
}

void RandomVelmoraFly::start() {
    keepOneAtRandom(*this, number, {&object1, &object2, &object3});
}

}  // namespace velmora::game
