#pragma once
// The game's component classes, by the names scene files use.

#include "engine/engine.h"

namespace velmora::game {

void registerComponents(ComponentRegistry& registry);

}  // namespace velmora::game
