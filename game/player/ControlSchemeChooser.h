#pragma once
// The start screen of the stalker levels lets the player choose how to move: the stick
// and look pad of the house, or the two-finger scheme. Both are switched off in the
// scene until one is chosen, and only the chosen one is switched on. The level holds
// still behind the screen, so that nothing reaches the player while he chooses.

#include "engine/engine.h"

namespace velmora::game {

class CameraFollowExample;
class EpicCitadelControl;
class FPSControllerNEW;

class ControlSchemeChooser : public Component {
  public:
    Ref<GameObject> startScreen;
    Ref<GameObject> joystick;
    Ref<GameObject> touchArea;
    Ref<FPSControllerNEW> walk;
    Ref<CameraFollowExample> look;
    Ref<EpicCitadelControl> twoFinger;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void chooseStick();
    void chooseTwoFinger();

  private:
    void beginLevel();
};

}  // namespace velmora::game
