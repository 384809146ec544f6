#pragma once
// The ghost girl walks past a doorway.

#include "game/scares/FlashScare.h"

namespace velmora::game {

class VelmoraWalk : public FlashScare {
  protected:
    FigureFlash flash() const override;
};

}  // namespace velmora::game
