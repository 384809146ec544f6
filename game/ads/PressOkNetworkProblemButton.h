#pragma once
// Puts the network-problem panel away.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class PressOkNetworkProblemButton : public OnScreenButton {
  public:
    Ref<GameObject> networkProblemMenu;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
