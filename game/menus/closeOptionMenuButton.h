#pragma once
// Closes the options and gives back the stick.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class closeOptionMenuButton : public OnScreenButton {
  public:
    Ref<GameObject> optionMenu;
    Ref<GameObject> joystick;
    Ref<GameObject> joystickRing;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
