#include "game/game.h"

namespace velmora::game {

void registerAdsComponents(ComponentRegistry&) {}

}  // namespace velmora::game
