/*
 * Sounds the click through soundEffectsMenu on ljudHolder, then hides the difficulty menu and
 * shows Menu, the reverse of the swap ClickPlayButton makes.
 */
#include "game/menus/ClickBackButton.h"

#include "game/common/visibility.h"
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void ClickBackButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("Menu", Menu);
    f("difficultyMenu", difficultyMenu);
    f("ljudHolder", ljudHolder);
}

void ClickBackButton::click() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    hide(difficultyMenu);
    show(Menu);
}

}  // namespace velmora::game
