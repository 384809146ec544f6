/*
 * Swaps the difficulty menu for the levels menu after the click sound, which here comes from
 * MenuSounds, so ljudHolder must carry that component and not soundEffectsMenu.
 */
#include "game/menus/ClickBackButton3.h"

#include "game/common/visibility.h"
#include "game/menus/MenuSounds.h"

namespace velmora::game {

void ClickBackButton3::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("difficultyMenu", difficultyMenu);
    f("levelsMenu", levelsMenu);
    f("ljudHolder", ljudHolder);
}

void ClickBackButton3::click() {
    ljudHolder->get<MenuSounds>().buttonClick();
    hide(difficultyMenu);
    show(levelsMenu);
}

}  // namespace velmora::game
