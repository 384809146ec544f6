#include "game/world/GoUpstairs.h"

namespace velmora::game {

void GoUpstairs::fields(Fields& f) {
    f("ghostGirl", ghostGirl);
    f("mapHolder", mapHolder);
}

}  // namespace velmora::game
