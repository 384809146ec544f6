#pragma once
// Play on the on-screen menu: swaps the menu for the difficulty buttons.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickPlayButton : public OnScreenButton {
  public:
    Ref<GameObject> Menu;
    Ref<GameObject> difficultyMenu;
    Ref<GameObject> ljudHolder;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
