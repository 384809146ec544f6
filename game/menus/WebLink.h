#pragma once
// Opens the maker's store page; the address is a build setting.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class WebLink : public OnScreenButton {
  protected:
    void click() override;
};

}  // namespace velmora::game
