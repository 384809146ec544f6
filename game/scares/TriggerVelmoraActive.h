#pragma once
// Shows its ghost-girl object whenever the player passes.

#include "game/scares/VelmoraSwitch.h"

namespace velmora::game {

class TriggerVelmoraActive : public VelmoraSwitch {
  protected:
    bool shows() const override;
};

}  // namespace velmora::game
