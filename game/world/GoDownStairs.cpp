#include "game/world/GoDownStairs.h"

namespace velmora::game {

void GoDownStairs::fields(Fields& f) {
    f("ghostGirl", ghostGirl);
    f("mapHolder", mapHolder);
}

}  // namespace velmora::game
