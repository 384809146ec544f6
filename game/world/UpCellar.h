#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Marks the stair volume at the head of the cellar stairs; it has no behaviour of its own.
class UpCellar : public Component {};

}  // namespace velmora::game
