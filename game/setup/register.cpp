/*
 * Fills the registry with the setup components, pairing each class with a string equal to its
 * name. Each header included from game/setup has one add call here, so a new component needs both.
 */
#include "game/game.h"
#include "game/setup/BetweenScenesValues.h"
#include "game/setup/LevelLoad.h"
#include "game/setup/RandomBookPagePlace.h"
#include "game/setup/RandomCrowBarPlace.h"
#include "game/setup/RandomFaceScare.h"
#include "game/setup/RandomHealthPlace.h"
#include "game/setup/RandomKeyPlace.h"
#include "game/setup/RandomPotionPlace.h"
#include "game/setup/RandomTriggerPlace.h"
#include "game/setup/RandomVelmoraFly.h"
#include "game/setup/SetTargetFramerate.h"
#include "game/setup/WhenScenStarts.h"

namespace velmora::game {

void registerSetupComponents(ComponentRegistry& registry) {
    // Registration does not set the difficulty flags; they are static and start out false.
    registry.add<BetweenScenesValues>("BetweenScenesValues");
    registry.add<WhenScenStarts>("WhenScenStarts");
    registry.add<LevelLoad>("LevelLoad");
    registry.add<SetTargetFramerate>("SetTargetFramerate");
    registry.add<RandomKeyPlace>("RandomKeyPlace");
    registry.add<RandomBookPagePlace>("RandomBookPagePlace");
    registry.add<RandomPotionPlace>("RandomPotionPlace");
    registry.add<RandomCrowBarPlace>("RandomCrowBarPlace");
    registry.add<RandomFaceScare>("RandomFaceScare");
    registry.add<RandomVelmoraFly>("RandomVelmoraFly");
    registry.add<RandomTriggerPlace>("RandomTriggerPlace");
    // This class has an empty body, yet it is registered under its name like the others.
    registry.add<RandomHealthPlace>("RandomHealthPlace");
}

}  // namespace velmora::game
