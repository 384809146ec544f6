#pragma once
// Tells the teleporting ghost girl on which floor the player now is, so that she
// materialises there; the last floor told holds until another trigger says otherwise.

#include "engine/physics.h"
#include "game/monster/NPCMovement.h"

namespace velmora::game {

class StalkerFloor : public Component {
  public:
    Ref<NPCMovement> velmoraScript;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

  protected:
    virtual float height() const = 0;
};

}  // namespace velmora::game
