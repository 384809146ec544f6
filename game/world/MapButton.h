#pragma once
// Opens the floor map over the view and holds the game still while it is up.

#include "engine/ui.h"

namespace velmora::game {

class MapButton : public Component {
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
