#pragma once
// Opens the in-game options and stops time behind them.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickOptionButtun : public OnScreenButton {
  public:
    Ref<GameObject> optionMenu;
    Ref<GameObject> optionButton;
    Ref<GameObject> joystick;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
