/*
 * Swaps the options for the leave question and has saveSensitivityData save at that same moment,
 * so the save happens whichever answer is given afterwards.
 */
#include "game/menus/BackToMenu.h"

#include "game/common/visibility.h"
#include "game/player/saveSensitivityData.h"

namespace velmora::game {

void BackToMenu::fields(Fields& f) {
    f("savedValue", savedValue);
    f("AreYouSureText", AreYouSureText);
    f("OptionMenu", OptionMenu);
}

void BackToMenu::methods(Methods& m) {
    m("backToMenu", [this] { backToMenu(); });
}

void BackToMenu::backToMenu() {
    show(AreYouSureText);
    hide(OptionMenu);
    savedValue->get<saveSensitivityData>().SaveData();
}

}  // namespace velmora::game
