#pragma once
// Leaves the quit dialog: time, sound and every control come back.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickCancelButton : public OnScreenButton {
  public:
    Ref<GameObject> quitGameMenu;
    Ref<GameObject> audioStop;
    Ref<GameObject> optionsButton;
    Ref<GameObject> joystick;
    Ref<GameObject> joystickRing;
    Ref<GameObject> reloadButton;
    Ref<GameObject> fireButton;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
