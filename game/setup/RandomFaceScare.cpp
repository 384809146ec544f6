/*
 * Leaves both the draw and the removal to keepOneAtRandom, passing it the number field and three
 * candidates.
 */
#include "game/setup/RandomFaceScare.h"

#include "game/common/random_layout.h"

namespace velmora::game {

void RandomFaceScare::fields(Fields& f) {
    f("face1", face1);
    f("face2", face2);
    f("face3", face3);
    f("number", number);
}

void RandomFaceScare::start() {
    keepOneAtRandom(*this, number, {&face1, &face2, &face3});
}

}  // namespace velmora::game
