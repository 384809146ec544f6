#include "game/game.h"

namespace velmora::game {

void registerComponents(ComponentRegistry&) {}

}  // namespace velmora::game
