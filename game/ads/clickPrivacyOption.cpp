#include "game/ads/clickPrivacyOption.h"

#include "game/menus/Visibility.h"

namespace velmora::game {

void clickPrivacyOption::fields(Fields& f) {
    f("GDPRmenu", GDPRmenu);
    f("menuButtons", menuButtons);
    f("btn1", btn1);
}

void clickPrivacyOption::click() {
    show(GDPRmenu);
    hide(menuButtons);
}

}  // namespace velmora::game
