#pragma once
// The player has reached the ground floor: the ghost girl's next teleport lands at height -1.

#include "game/scares/StalkerFloor.h"

namespace velmora::game {

class VelmoraDownFloor : public StalkerFloor {
  public:
    static constexpr float kHeight = -1;

  protected:
    float height() const override { return kHeight; }
};

}  // namespace velmora::game
