#pragma once
// Help on the on-screen menu: swaps the menu buttons for the help page.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickHelpButton : public OnScreenButton {
  public:
    Ref<GameObject> MenuButtons;
    Ref<GameObject> HelpMenu;
    Ref<GameObject> ljudHolder;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
