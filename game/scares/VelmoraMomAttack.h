#pragma once
// The mother figure jumps out at the player and turns his head toward her.

#include "engine/physics.h"

namespace velmora::game {

class VelmoraMomAttack : public Component {
  public:
    static constexpr float kJumpSpeed = 1.1f;

    Ref<GameObject> velmoraMom;
    Ref<GameObject> playerScript;

    void fields(Fields& f) override;
    void start() override;
    void onTriggerEnter(Collider& other) override;

  private:
    Sequence jumpOut();
};

}  // namespace velmora::game
