#include "game/menus/ClickBackButton3.h"

#include "game/menus/MenuSounds.h"
#include "game/menus/Visibility.h"

namespace velmora::game {

void ClickBackButton3::fields(Fields& f) {
    f("btn1", btn1);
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
