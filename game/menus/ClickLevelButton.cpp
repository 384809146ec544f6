#include "game/menus/ClickLevelButton.h"

#include "game/common/visibility.h"
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void ClickLevelButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("levelName", levelName);
    f("levelsMenu", levelsMenu);
    f("ljudHolder", ljudHolder);
    f("loadingText", loadingText);
}

// The levels menu goes before the load is asked for, so that no second tap reaches it
// while the scene loads.
void ClickLevelButton::click() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    hide(levelsMenu);
    show(loadingText);
    scenes().load(levelName);
}

}  // namespace velmora::game
