#pragma once
// Ends the application.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class QuitApplication : public OnScreenButton {
  public:
    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
