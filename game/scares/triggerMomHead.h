#pragma once
// The mother's head shows itself once; the trigger goes at once.

#include "game/scares/FlashScare.h"

namespace velmora::game {

class triggerMomHead : public FlashScare {
  public:
    Ref<GameObject> activateHead;

    void fields(Fields& f) override;

  protected:
    Sequence appear() override;
};

}  // namespace velmora::game
