#include "game/ads/PressOkNetworkProblemButton.h"

#include "game/menus/Visibility.h"

namespace velmora::game {

void PressOkNetworkProblemButton::fields(Fields& f) {
    f("networkProblemMenu", networkProblemMenu);
    f("btn1", btn1);
}

void PressOkNetworkProblemButton::click() {
    hide(networkProblemMenu);
}

}  // namespace velmora::game
