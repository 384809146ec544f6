#include "game/game.h"

namespace velmora::game {

void registerSetupComponents(ComponentRegistry&) {}

}  // namespace velmora::game
