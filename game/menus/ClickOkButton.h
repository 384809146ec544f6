#pragma once
// Leaves the help scene menu for the main buttons.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickOkButton : public OnScreenButton {
  public:
    Ref<GameObject> helpsceneMenu;
    Ref<GameObject> quitButton;
    Ref<GameObject> playButton;
    Ref<GameObject> helpButton;
    Ref<GameObject> webButton;
    Ref<GameObject> ljudHolder;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
