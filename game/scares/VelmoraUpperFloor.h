#pragma once
// The player has reached the upper floor: the ghost girl's next teleport lands at height 2.

#include "game/scares/StalkerFloor.h"

namespace velmora::game {

class VelmoraUpperFloor : public StalkerFloor {
  public:
    static constexpr float kHeight = 2;

  protected:
    float height() const override { return kHeight; }
};

}  // namespace velmora::game
