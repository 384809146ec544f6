#pragma once
// A hidden head comes out for three seconds and goes back, and its trigger with it.

#include "game/scares/FlashScare.h"

namespace velmora::game {

class VelmoraTriggerScript : public FlashScare {
  public:
    Ref<GameObject> trigger;

    void fields(Fields& f) override;

  protected:
    Sequence appear() override;
};

}  // namespace velmora::game
