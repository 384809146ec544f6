#include "game/menus/ClickOkButton.h"

#include "game/menus/MenuSounds.h"
#include "game/menus/Visibility.h"

namespace velmora::game {

void ClickOkButton::fields(Fields& f) {
    f("btn1", btn1);
    f("helpsceneMenu", helpsceneMenu);
    f("quitButton", quitButton);
    f("playButton", playButton);
    f("helpButton", helpButton);
    f("webButton", webButton);
    f("ljudHolder", ljudHolder);
}

void ClickOkButton::click() {
    ljudHolder->get<MenuSounds>().buttonClick();
    hide(helpsceneMenu);
    show(playButton);
    show(quitButton);
    show(helpButton);
    show(webButton);
}

}  // namespace velmora::game
