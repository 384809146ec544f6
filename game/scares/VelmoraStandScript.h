#pragma once
// The ghost girl turns about and flashes her face.

#include "game/scares/FlashScare.h"

namespace velmora::game {

class VelmoraStandScript : public FlashScare {
  public:
    Ref<GameObject> face;

    void fields(Fields& f) override;

  protected:
    Sequence appear() override;
};

}  // namespace velmora::game
