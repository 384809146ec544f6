#pragma once
// A single wardrobe leaf that stops being tappable once its clip has played.

#include "engine/scene.h"

namespace velmora::game {

class GardeDoorOpen : public Component {
  public:
    bool doorOpen = false;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
