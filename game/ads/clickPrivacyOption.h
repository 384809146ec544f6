#pragma once
// The privacy option of the menu brings the consent screen back.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class clickPrivacyOption : public OnScreenButton {
  public:
    Ref<GameObject> GDPRmenu;
    Ref<GameObject> menuButtons;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
