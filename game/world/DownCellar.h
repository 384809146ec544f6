#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Marks the stair volume at the foot of the cellar stairs; it has no behaviour of its own.
class DownCellar : public Component {};

}  // namespace velmora::game
