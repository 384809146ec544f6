#pragma once
// Starts a game at easy difficulty.

#include "game/menus/DifficultyButton.h"

namespace velmora::game {

class ClickEasyButton : public DifficultyButton {
  public:
    ClickEasyButton() : DifficultyButton("easy") {}
};

}  // namespace velmora::game
