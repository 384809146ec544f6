#include "game/menus/OnScreenButton.h"

namespace velmora::game {

void OnScreenButton::start() {
    btn1->onClick().addListener(*this, [this] { click(); });
}

}  // namespace velmora::game
