/*
 * Each frame with one to three touches, joins their finger ids into one debug line; fingers 0 and
 * 1 give " 0 1".
 */
#include "game/player/TestFingerTouches.h"

#include <string>

#include "engine/input.h"

namespace velmora::game {

void TestFingerTouches::update() {
    const int count = input().touchCount();
    if (count < 1 || count > 3) return;
    std::string ids;
    for (const Touch& touch : input().touches()) {
        ids += ' ';
        ids += std::to_string(touch.fingerId);
    }
    log().debug(ids);
}

}  // namespace velmora::game
