#pragma once
// A stand-alone counter of the monster hand's hits.

#include "engine/engine.h"
#include "engine/physics.h"

namespace velmora::game {

class PlayerHealthNy : public Component {
  public:
    float PlayerHealth = 0;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
