#pragma once
// Back from the difficulty buttons to the levels menu.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickBackButton3 : public OnScreenButton {
  public:
    Ref<GameObject> difficultyMenu;
    Ref<GameObject> levelsMenu;
    Ref<GameObject> ljudHolder;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
