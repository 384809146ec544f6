#pragma once
// The "back2" item of the Help view: flies the camera back to the main view.

#include "game/menus/MenuBackItem.h"

namespace velmora::game {

class PressBack2 : public MenuBackItem {
  public:
    PressBack2() : MenuBackItem("back2", "MenuCameraHelpBack") {}
};

}  // namespace velmora::game
