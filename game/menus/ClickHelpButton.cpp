/*
 * Sounds the click through soundEffectsMenu on ljudHolder, then shows the help page and hides the
 * menu buttons; ClickBackButton2 makes the reverse swap.
 */
#include "game/menus/ClickHelpButton.h"

#include "game/common/visibility.h"
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void ClickHelpButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("MenuButtons", MenuButtons);
    f("HelpMenu", HelpMenu);
    f("ljudHolder", ljudHolder);
}

void ClickHelpButton::click() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    show(HelpMenu);
    hide(MenuButtons);
}

}  // namespace velmora::game
