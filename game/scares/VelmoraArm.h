#pragma once
// An arm reaches out at the player for a second.

#include "game/scares/FlashScare.h"

namespace velmora::game {

class VelmoraArm : public FlashScare {
  protected:
    FigureFlash flash() const override;
};

}  // namespace velmora::game
