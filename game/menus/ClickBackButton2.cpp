#include "game/menus/ClickBackButton2.h"

#include "game/menus/Visibility.h"
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void ClickBackButton2::fields(Fields& f) {
    f("btn1", btn1);
    f("helpMenu", helpMenu);
    f("MenuButtons", MenuButtons);
    f("ljudHolder", ljudHolder);
}

void ClickBackButton2::click() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    hide(helpMenu);
    show(MenuButtons);
}

}  // namespace velmora::game
