/*
 * Sounds the click through soundEffectsMenu on ljudHolder, then shows the difficulty menu and
 * hides Menu; ClickBackButton makes the reverse swap.
 */
#include "game/menus/ClickPlayButton.h"

#include "game/common/visibility.h"
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void ClickPlayButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("Menu", Menu);
    f("difficultyMenu", difficultyMenu);
    f("ljudHolder", ljudHolder);
}

void ClickPlayButton::click() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    show(difficultyMenu);
    hide(Menu);
}

}  // namespace velmora::game
