#pragma once
// Shows the locked-gate notice while the player stands at a gate.

#include "engine/scene.h"

namespace velmora::game {

class GateIsClosedText : public Component {
  public:
    Ref<GameObject> gateIsLockedText;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace velmora::game
