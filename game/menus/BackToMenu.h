#pragma once
// Asks whether to leave for the menu, keeping the sensitivity on the device.

#include "engine/engine.h"

namespace velmora::game {

class BackToMenu : public Component {
  public:
    Ref<GameObject> savedValue;
    Ref<GameObject> AreYouSureText;
    Ref<GameObject> OptionMenu;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void backToMenu();
};

}  // namespace velmora::game
