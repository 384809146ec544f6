#pragma once
// Leaves for the menu through the advert flow.

#include "engine/engine.h"

namespace velmora::game {

class AreYouSureYes : public Component {
  public:
    Ref<GameObject> savedValue;
    Ref<GameObject> gameController;
    Ref<GameObject> AreYouSureMenu;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void goBackToMenu();
};

}  // namespace velmora::game
