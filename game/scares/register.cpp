#include "game/game.h"

namespace velmora::game {

void registerScaresComponents(ComponentRegistry&) {}

}  // namespace velmora::game
