#pragma once
// Walking and jumping with the keyboard axes.

#include "engine/engine.h"

namespace velmora::game {

class PlayerController : public Component {
  public:
    float speed = 6;
    float jumpSpeed = 8;
    float gravity = 20;
    Vec3 moveDir{0, 0, 0};
    bool grounded = false;

    void fields(Fields& f) override;
    void fixedUpdate() override;
};

}  // namespace velmora::game
