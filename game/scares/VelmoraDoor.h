#pragma once
// The ghost girl stands in a doorway for a second.

#include "game/scares/FlashScare.h"

namespace velmora::game {

class VelmoraDoor : public FlashScare {
  protected:
    FigureFlash flash() const override;
};

}  // namespace velmora::game
