#pragma once
// Opens the maker's web site; the address is a build setting.

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class clickMoreInfo : public OnScreenButton {
  protected:
    void click() override;
};

}  // namespace velmora::game
