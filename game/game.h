#pragma once
// The game's component classes, by the names scene files use.

#include <string_view>

#include "engine/engine.h"

namespace velmora::game {

void registerComponents(ComponentRegistry& registry);

// One per subsystem folder, each in its register.cpp.
void registerSetupComponents(ComponentRegistry& registry);
void registerPlayerComponents(ComponentRegistry& registry);
void registerMonsterComponents(ComponentRegistry& registry);
void registerWorldComponents(ComponentRegistry& registry);
void registerMenusComponents(ComponentRegistry& registry);
void registerAudioComponents(ComponentRegistry& registry);
void registerAdsComponents(ComponentRegistry& registry);
void registerScaresComponents(ComponentRegistry& registry);

// A difficulty chosen on the command line ("easy", "medium", "hard"), written as the
// menu's difficulty buttons write it; false, and nothing written, for any other text.
// Defined with the difficulty flags in setup/.
bool chooseDifficulty(std::string_view level);

}  // namespace velmora::game
