#include "game/game.h"

namespace velmora::game {

void registerMonsterComponents(ComponentRegistry&) {}

}  // namespace velmora::game
