#pragma once
// Ends the application.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class QuitApplication : public OnScreenButton {
  protected:
    void click() override;
};

}  // namespace velmora::game
