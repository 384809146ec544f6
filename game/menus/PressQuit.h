#pragma once
// Quits the application from the menu. Disabled while the camera is away, yet a
// click still quits: the handler belongs to the button, not to the enabled state.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class PressQuit : public OnScreenButton {
  protected:
    void click() override;
};

}  // namespace velmora::game
