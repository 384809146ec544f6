#pragma once
// At the mother's bed the ghost girl's face comes up and the player is frozen; the
// face's own VelmoraHead lets him go. The bed plays once: a second visit would freeze
// him with nothing left to let him go.

#include "engine/physics.h"

namespace velmora::game {

class TriggerMomBed : public Component {
  public:
    Ref<GameObject> mom;
    Ref<GameObject> velmoraFace;
    Ref<GameObject> stopMovement;
    Ref<GameObject> touchArea;
    Ref<GameObject> velmora;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

  private:
    Sequence removeMom();
    bool played_ = false;
};

}  // namespace velmora::game
