#pragma once
// Quit to the menu from the quit dialog: the black screen of the game-over flow.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickOkQuitButton : public OnScreenButton {
  public:
    Ref<GameObject> gameController;
    Ref<GameObject> optionMenu;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
