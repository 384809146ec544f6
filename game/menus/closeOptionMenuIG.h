#pragma once
// Closes the options, keeping the sensitivity on the device.

#include "engine/engine.h"

namespace velmora::game {

class closeOptionMenuIG : public Component {
  public:
    Ref<GameObject> optionMenu;
    Ref<GameObject> optionButton;
    Ref<GameObject> joystick;
    Ref<GameObject> savedValue;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void clickNo();
};

}  // namespace velmora::game
