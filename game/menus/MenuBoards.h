#pragma once
// The on-screen controls of the 3D menu's boards. The camera clips call these as the
// camera leaves one view and reaches another, so that the controls stand on their board
// only while it faces the player, and the main view's buttons only while that view does.

#include "engine/engine.h"

namespace velmora::game {

class MenuBoards : public Component {
  public:
    Ref<GameObject> mainButtons;      // the main view's on-screen buttons
    Ref<GameObject> playBoard;        // the level choice, on the Play board
    Ref<GameObject> difficultyBoard;  // the difficulty choice the house goes on to
    Ref<GameObject> helpBoard;        // how to play, on the Help board

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void leaveMainView();
    void reachPlayBoard();
    void reachHelpBoard();
    void leaveBoard();
    void reachMainView();
};

}  // namespace velmora::game
