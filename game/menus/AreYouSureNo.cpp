#include "game/menus/AreYouSureNo.h"

#include "game/menus/Visibility.h"

namespace velmora::game {

void AreYouSureNo::fields(Fields& f) {
    f("AreYouSureText", AreYouSureText);
    f("OptionMenu", OptionMenu);
    f("buttonClicked", buttonClicked);
    f("btn1", btn1);
}

void AreYouSureNo::click() {
    show(OptionMenu);
    hide(AreYouSureText);
}

}  // namespace velmora::game
