#pragma once
// Back from the leave-for-menu question to the options.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class AreYouSureNo : public OnScreenButton {
  public:
    Ref<GameObject> AreYouSureText;
    Ref<GameObject> OptionMenu;
    bool buttonClicked = false;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
