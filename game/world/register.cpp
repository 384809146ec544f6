#include "game/game.h"

namespace velmora::game {

void registerWorldComponents(ComponentRegistry&) {}

}  // namespace velmora::game
