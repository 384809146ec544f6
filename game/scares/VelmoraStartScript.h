#pragma once
// Lets the teleporting ghost girl loose as the player passes.

#include "engine/physics.h"

namespace velmora::game {

class VelmoraStartScript : public Component {
  public:
    Ref<GameObject> velmoraVisible;
    Ref<GameObject> velmoraActive;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
