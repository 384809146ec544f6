#pragma once
// Back from the help page to the menu buttons.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickBackButton2 : public OnScreenButton {
  public:
    Ref<GameObject> helpMenu;
    Ref<GameObject> MenuButtons;
    Ref<GameObject> ljudHolder;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
