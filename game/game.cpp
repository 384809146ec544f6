/*
 * Passes one registry through the subsystems' register functions in turn, so a subsystem dropped
 * from this list gets nothing registered by this call.
 */
#include "game/game.h"

namespace velmora::game {

void registerComponents(ComponentRegistry& registry) {
    registerSetupComponents(registry);
    registerPlayerComponents(registry);
    registerMonsterComponents(registry);
    registerWorldComponents(registry);
    registerMenusComponents(registry);
    registerAudioComponents(registry);
    registerAdsComponents(registry);
    registerScaresComponents(registry);
}

}  // namespace velmora::game
