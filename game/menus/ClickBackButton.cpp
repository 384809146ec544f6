#include "game/menus/ClickBackButton.h"

#include "game/menus/Visibility.h"
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void ClickBackButton::fields(Fields& f) {
    f("btn1", btn1);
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
