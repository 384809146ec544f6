#include "game/game.h"
#include "game/setup/BetweenScenesValues.h"
#include "game/setup/LevelLoad.h"
#include "game/setup/SetTargetFramerate.h"
#include "game/setup/WhenScenStarts.h"

namespace velmora::game {

void registerSetupComponents(ComponentRegistry& registry) {
    registry.add<BetweenScenesValues>("BetweenScenesValues");
    registry.add<WhenScenStarts>("WhenScenStarts");
    registry.add<LevelLoad>("LevelLoad");
    registry.add<SetTargetFramerate>("SetTargetFramerate");
}

}  // namespace velmora::game
