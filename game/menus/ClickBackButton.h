#pragma once
// Back from the difficulty buttons to the on-screen menu.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickBackButton : public OnScreenButton {
  public:
    Ref<GameObject> Menu;
    Ref<GameObject> difficultyMenu;
    Ref<GameObject> ljudHolder;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
