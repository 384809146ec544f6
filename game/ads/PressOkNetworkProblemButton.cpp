/*
 * Hides the bound panel on a click; fields() registers the base button's fields before its own.
 */
#include "game/ads/PressOkNetworkProblemButton.h"

#include "game/common/visibility.h"

namespace velmora::game {

void PressOkNetworkProblemButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("networkProblemMenu", networkProblemMenu);
}

void PressOkNetworkProblemButton::click() {
    hide(networkProblemMenu);
}

}  // namespace velmora::game
