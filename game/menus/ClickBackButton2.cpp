/*
 * Sounds the click through soundEffectsMenu on ljudHolder, then hides the help page and shows the
 * menu buttons, the reverse of ClickHelpButton's swap.
 */
#include "game/menus/ClickBackButton2.h"

#include "game/common/visibility.h"
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void ClickBackButton2::fields(Fields& f) {
    OnScreenButton::fields(f);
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
