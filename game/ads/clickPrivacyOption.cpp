/*
 * Swaps the menu buttons for the consent panel; the stored GDPRoption stays as it is meanwhile.
 */
#include "game/ads/clickPrivacyOption.h"

#include "game/common/visibility.h"

namespace velmora::game {

void clickPrivacyOption::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("GDPRmenu", GDPRmenu);
    f("menuButtons", menuButtons);
}

void clickPrivacyOption::click() {
    show(GDPRmenu);
    hide(menuButtons);
}

}  // namespace velmora::game
