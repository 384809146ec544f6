#pragma once
// A door the monster opens herself: once her opener plays its clip, it stops being a door.

#include "engine/scene.h"

namespace velmora::game {

class DoorOpenClosedSkop : public Component {
  public:
    bool doorOpen = false;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
