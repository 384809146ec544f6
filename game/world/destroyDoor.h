#pragma once
// Removes a door from an animation event.

#include "engine/scene.h"

namespace velmora::game {

class destroyDoor : public Component {
  public:
    Ref<GameObject> doorParent;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void doorTimer();
};

}  // namespace velmora::game
