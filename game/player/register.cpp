#include "game/game.h"

namespace velmora::game {

void registerPlayerComponents(ComponentRegistry&) {}

}  // namespace velmora::game
