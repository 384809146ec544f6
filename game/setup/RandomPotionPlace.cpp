/*
 * Draws one of three potion layouts at start; later rows hold more objects, from one up to three.
 */
#include "game/setup/RandomPotionPlace.h"

#include "engine/engine.h"
#include "game/common/random_layout.h"

namespace velmora::game {

void RandomPotionPlace::fields(Fields& f) {
    f("potionPlace1", potionPlace1);
    f("potionPlace2", potionPlace2);
    f("potionPlace3", potionPlace3);
    f("singlepotionPlace1_2", singlepotionPlace1_2);
    f("singlepotionPlace2_3", singlepotionPlace2_3);
    f("singlepotionPlace3_3", singlepotionPlace3_3);
    f("number", number);
}

void RandomPotionPlace::start() {
    // The bound 4 is left out, so 3, for example, stands for the last row, with potionPlace3 and
    // its two single potions.
    number = random().range(1, 4);
    switchOnLayout({{&potionPlace1},
                    {&potionPlace2, &singlepotionPlace1_2},
                    {&potionPlace3, &singlepotionPlace2_3, &singlepotionPlace3_3}},
                   number);
}

}  // namespace velmora::game
