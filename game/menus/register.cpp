#include "game/game.h"

namespace velmora::game {

void registerMenusComponents(ComponentRegistry&) {}

}  // namespace velmora::game
