#pragma once
// A pair of these shows and hides a ghost-girl object as the player passes, on every pass.

#include "engine/physics.h"

namespace velmora::game {

class VelmoraSwitch : public Component {
  public:
    Ref<GameObject> velmora;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

  protected:
    virtual bool shows() const = 0;
};

}  // namespace velmora::game
