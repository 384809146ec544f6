/*
 * Sounds the click through MenuSounds, then hides the help scene menu and shows the play, quit,
 * help and web buttons one by one, since each is held as a separate object.
 */
#include "game/menus/ClickOkButton.h"

#include "game/common/visibility.h"
#include "game/menus/MenuSounds.h"

namespace velmora::game {

void ClickOkButton::fields(Fields& f) {
    OnScreenButton::fields(f);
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
