#include "game/game.h"

namespace velmora::game {

void registerAudioComponents(ComponentRegistry&) {}

}  // namespace velmora::game
