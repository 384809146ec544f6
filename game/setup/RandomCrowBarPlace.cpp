/*
 * Draws a number at start, logs it and hands it to switchOnLayout with six layouts of one object
 * each.
 */
#include "game/setup/RandomCrowBarPlace.h"

#include "engine/engine.h"
#include "game/common/random_layout.h"

namespace velmora::game {

void RandomCrowBarPlace::fields(Fields& f) {
    f("crowBarPlace1", crowBarPlace1);
    f("crowBarPlace2", crowBarPlace2);
    f("crowBarPlace3", crowBarPlace3);
    f("crowBarPlace4", crowBarPlace4);
    f("crowBarPlace5", crowBarPlace5);
    f("crowBarPlace6", crowBarPlace6);
    f("number", number);
}

void RandomCrowBarPlace::start() {
    // The range ends before 7, giving 1 to 6. Adding a place means a new row below and a higher
    // bound here.
    number = random().range(1, 7);
    log().debug(number);
    switchOnLayout({{&crowBarPlace1},
                    {&crowBarPlace2},
                    {&crowBarPlace3},
                    {&crowBarPlace4},
                    {&crowBarPlace5},
                    {&crowBarPlace6}},
                   number);
}

}  // namespace velmora::game
