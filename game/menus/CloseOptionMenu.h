#pragma once
// Closes the options and gives back the fire, reload and stick controls.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class CloseOptionMenu : public OnScreenButton {
  public:
    Ref<GameObject> optionMenu;
    Ref<GameObject> fireButton;
    Ref<GameObject> reloadButton;
    Ref<GameObject> joystick;
    Ref<GameObject> joystickring;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
