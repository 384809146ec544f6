#pragma once
// The sentry's gun sound: the looping audio source on its own object.

#include "engine/engine.h"

namespace velmora::game {

class MachineGunScript : public Component {
  public:
    void methods(Methods& m) override;

    void shootSound();
    void StopshootSound();
};

}  // namespace velmora::game
