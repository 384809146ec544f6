#pragma once
// A catch volume under the level: the ghost girl falling into it is sent back.

#include "game/monster/NPCMovement.h"

namespace velmora::game {

class SafeFallScript : public Component {
  public:
    Ref<NPCMovement> velmoraScript;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
