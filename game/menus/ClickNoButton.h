#pragma once
// Closes the options and gives back the stick.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickNoButton : public OnScreenButton {
  public:
    Ref<GameObject> optionsMenu;
    Ref<GameObject> joystick;
    Ref<GameObject> joystickRing;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
