#pragma once

#include <vector>

#include "engine/scene.h"

namespace velmora::game {

// The objects one drawn value switches on, in the order they are switched on.
using LayoutOption = std::vector<Ref<GameObject>*>;

// Switches on the objects of option `number` (counted from 1); any other number
// switches on nothing.
void switchOnLayout(const std::vector<LayoutOption>& options, int number);

// Draws into `number` which one of the candidates stays in this game (counted from 1),
// writes it to the debug log, switches that candidate on and then the others off, in
// their order.
void keepOneAtRandom(Component& placer, int& number,
                     const std::vector<Ref<GameObject>*>& candidates);

}  // namespace velmora::game
