#pragma once
// Starts a game at hard difficulty.

#include "game/menus/DifficultyButton.h"

namespace velmora::game {

class ClickHardButton : public DifficultyButton {
  public:
    ClickHardButton() : DifficultyButton("hard") {}
};

}  // namespace velmora::game
