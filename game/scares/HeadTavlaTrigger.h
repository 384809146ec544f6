#pragma once
// A head looks out of a picture; the trigger goes with it, so it plays once a game.

#include "game/scares/FlashScare.h"

namespace velmora::game {

class HeadTavlaTrigger : public FlashScare {
  protected:
    FigureFlash flash() const override;
};

}  // namespace velmora::game
