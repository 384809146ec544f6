#pragma once
// The on-screen button that shuts a wardrobe from inside, and opens it again.

#include "engine/ui.h"

namespace velmora::game {

class klickGardeCloseButton : public Component {
  public:
    Ref<GameObject> gardeDoors;
    // The player has shut the doors: the next press opens them.
    bool gardeOpen = false;
    Ref<Button> btn1;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void press();
};

}  // namespace velmora::game
