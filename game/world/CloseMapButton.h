#pragma once
// Closes the floor map and lets the game run again.

#include "engine/ui.h"

namespace velmora::game {

class CloseMapButton : public Component {
  public:
    Ref<GameObject> Map;
    Ref<GameObject> closeMapButton;
    Ref<GameObject> optionButton;
    Ref<GameObject> mapButton;
    Ref<Button> btn1;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void press();
};

}  // namespace velmora::game
