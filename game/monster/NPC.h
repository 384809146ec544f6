#pragma once
// The ghost girl's movement state; scenes store it as its number.

namespace velmora::game {

enum class NPC { Idle = 0, FreeRoam = 1, Chasing = 2, RunningAway = 3 };

}  // namespace velmora::game
