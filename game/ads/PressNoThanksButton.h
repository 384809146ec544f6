#pragma once
// Declining the last chance: the player counts as dead.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class PressNoThanksButton : public OnScreenButton {
  public:
    Ref<GameObject> player;
    Ref<GameObject> oneMoreChanceMenu;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
