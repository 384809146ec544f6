/*
 * A click swaps the leave question for the options menu and leaves the time scale as it was.
 */
#include "game/menus/AreYouSureNo.h"

#include "game/common/visibility.h"

namespace velmora::game {

void AreYouSureNo::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("AreYouSureText", AreYouSureText);
    f("OptionMenu", OptionMenu);
    f("buttonClicked", buttonClicked);
}

void AreYouSureNo::click() {
    show(OptionMenu);
    hide(AreYouSureText);
}

}  // namespace velmora::game
