#pragma once
// The phone's back key opens the quit dialog, with the game frozen and silent.

#include "engine/engine.h"

namespace velmora::game {

class PressBackButton : public Component {
  public:
    Ref<GameObject> quitGameMenu;
    Ref<GameObject> audioStop;
    Ref<GameObject> optionsMenu;
    Ref<GameObject> optionsButton;
    Ref<GameObject> joystick;
    Ref<GameObject> joystickRing;

    void fields(Fields& f) override;
    void update() override;
    // What the back key does; leaving the game for another app does it too.
    void openQuitMenu();
};

}  // namespace velmora::game
