/*
 * Leaves the options through the bound method clickNo: time runs again, the sensitivity is saved,
 * and the button and stick replace the panel.
 */
#include "game/menus/closeOptionMenuIG.h"

#include "game/common/visibility.h"
#include "game/player/saveSensitivityData.h"

namespace velmora::game {

void closeOptionMenuIG::fields(Fields& f) {
    f("optionMenu", optionMenu);
    f("optionButton", optionButton);
    f("joystick", joystick);
    f("savedValue", savedValue);
}

void closeOptionMenuIG::methods(Methods& m) {
    m("clickNo", [this] { clickNo(); });
}

void closeOptionMenuIG::clickNo() {
    time().setTimeScale(1);
    // The holder does the saving, so savedValue must carry a saveSensitivityData component.
    savedValue->get<saveSensitivityData>().SaveData();
    hide(optionMenu);
    show(optionButton);
    show(joystick);
}

}  // namespace velmora::game
