#pragma once
// The "back1" item of the Play view: flies the camera back to the main view.

#include "game/menus/MenuBackItem.h"

namespace velmora::game {

class PressBack1 : public MenuBackItem {
  public:
    PressBack1() : MenuBackItem("back1", "MenuCameraBack") {}
};

}  // namespace velmora::game
