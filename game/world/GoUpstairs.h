#pragma once
// Stair volume going up from the cellar.

#include "engine/scene.h"

namespace velmora::game {

class GoUpstairs : public Component {
  public:
    Ref<GameObject> ghostGirl;
    Ref<GameObject> mapHolder;

    // Passing the stairs is to set the teleporting stalker's landing height (down -6,
    // up -2); that write waits until the stalker is part of the game.
    void fields(Fields& f) override;
};

}  // namespace velmora::game
