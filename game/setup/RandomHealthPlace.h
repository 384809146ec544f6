#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Marks a spot in the scene; it has no behaviour of its own.
class RandomHealthPlace : public Component {};

}  // namespace velmora::game
