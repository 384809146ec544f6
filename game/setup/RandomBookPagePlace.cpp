/*
 * Draws a layout number at start and hands it, with four groups of objects, to switchOnLayout.
 */
#include "game/setup/RandomBookPagePlace.h"

#include "engine/engine.h"
#include "game/common/random_layout.h"

namespace velmora::game {

void RandomBookPagePlace::fields(Fields& f) {
    f("bookPagePlace1", bookPagePlace1);
    f("bookPagePlace2", bookPagePlace2);
    f("bookPagePlace3", bookPagePlace3);
    f("bookPagePlace4", bookPagePlace4);
    // The digit after the underscore is the layout the single page belongs to: 2_3 and 3_3 both go
    // with layout 3.
    f("singlePagePlace1_2", singlePagePlace1_2);
    f("singlePagePlace2_3", singlePagePlace2_3);
    f("singlePagePlace3_3", singlePagePlace3_3);
    f("singlePagePlace4_4", singlePagePlace4_4);
    f("number", number);
}

void RandomBookPagePlace::start() {
    // The upper bound is left out, so the draw gives 1 to 4, one number per row below.
    number = random().range(1, 5);
    switchOnLayout({{&bookPagePlace1},
                    {&bookPagePlace2, &singlePagePlace1_2},
                    {&bookPagePlace3, &singlePagePlace2_3, &singlePagePlace3_3},
                    {&bookPagePlace4, &singlePagePlace4_4}},
                   number);
}

}  // namespace velmora::game
