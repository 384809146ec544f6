#pragma once
// Calls the teleporting ghost girl off as the player passes: she stops and leaves.

#include "engine/physics.h"
#include "game/monster/NPCMovement.h"

namespace velmora::game {

class VelmoraStopScript : public Component {
  public:
    Ref<GameObject> velmoraActive;
    Ref<NPCMovement> velmoraScript;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
