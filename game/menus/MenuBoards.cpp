/*
 * Shows and hides the menu's groups of controls in answer to named calls. It keeps no record of
 * the current view, so the order rests with the caller, and a call left out leaves its controls as
 * they were.
 */
#include "game/menus/MenuBoards.h"

#include "game/common/visibility.h"

namespace velmora::game {

void MenuBoards::fields(Fields& f) {
    f("mainButtons", mainButtons);
    f("playBoard", playBoard);
    f("difficultyBoard", difficultyBoard);
    f("helpBoard", helpBoard);
}

void MenuBoards::methods(Methods& m) {
    // The camera clips call these names, so renaming one means changing the clips too.
    m("leaveMainView", [this] { leaveMainView(); });
    m("reachPlayBoard", [this] { reachPlayBoard(); });
    m("reachHelpBoard", [this] { reachHelpBoard(); });
    m("leaveBoard", [this] { leaveBoard(); });
    m("reachMainView", [this] { reachMainView(); });
}

void MenuBoards::leaveMainView() {
    hide(mainButtons);
}

void MenuBoards::reachPlayBoard() {
    show(playBoard);
}

void MenuBoards::reachHelpBoard() {
    show(helpBoard);
}

// The house's difficulty choice may be up instead of the levels; both leave.
void MenuBoards::leaveBoard() {
    // All three go without asking which is up, so one call serves either board.
    hide(playBoard);
    hide(difficultyBoard);
    hide(helpBoard);
}

void MenuBoards::reachMainView() {
    show(mainButtons);
}

}  // namespace velmora::game
