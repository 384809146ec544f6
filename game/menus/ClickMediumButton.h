#pragma once
// Starts a game at medium difficulty.

#include "game/menus/DifficultyButton.h"

namespace velmora::game {

class ClickMediumButton : public DifficultyButton {
  public:
    ClickMediumButton() : DifficultyButton("medium") {}
};

}  // namespace velmora::game
