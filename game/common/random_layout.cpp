/*
 * Turns a number counted from 1 into a choice of objects to switch on.
 */
#include "game/common/random_layout.h"

#include "engine/engine.h"

namespace velmora::game {

namespace {
bool isChoice(size_t count, int number) {
    // With three options, 1 to 3 pass, while 0 and 4 do not.
    return number >= 1 && number <= static_cast<int>(count);
}
}  // namespace

void switchOnLayout(const std::vector<LayoutOption>& options, int number) {
    if (!isChoice(options.size(), number)) return;
    for (Ref<GameObject>* object : options[number - 1]) (*object)->setActive(true);
}

void keepOneAtRandom(Component& placer, int& number,
                     const std::vector<Ref<GameObject>*>& candidates) {
    // The upper bound is exclusive: three candidates give range(1, 4), so 1 to 3. The list must
    // not be empty, since number - 1 indexes it unchecked.
    number = placer.random().range(1, static_cast<int>(candidates.size()) + 1);
    placer.log().debug(number);
    (*candidates[number - 1])->setActive(true);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (static_cast<int>(i) != number - 1) (*candidates[i])->setActive(false);
    }
}

}  // namespace velmora::game
