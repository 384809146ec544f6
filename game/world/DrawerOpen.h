#pragma once
// A drawer stays open for good after its first opening.

#include "engine/scene.h"

namespace velmora::game {

class DrawerOpen : public Component {
  public:
    bool doorOpen = false;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
