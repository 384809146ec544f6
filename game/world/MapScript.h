#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Marks the floor map's picture; it has no behaviour of its own.
class MapScript : public Component {};

}  // namespace velmora::game
