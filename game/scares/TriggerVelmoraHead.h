#pragma once
// Her head looks down from the cellar ceiling.

#include "game/scares/FlashScare.h"

namespace velmora::game {

class TriggerVelmoraHead : public FlashScare {
  protected:
    FigureFlash flash() const override;
};

}  // namespace velmora::game
