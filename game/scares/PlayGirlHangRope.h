#pragma once
// The hanging girl swings from the moment she is shown.

#include "game/scares/OwnClipOnStart.h"

namespace velmora::game {

class PlayGirlHangRope : public OwnClipOnStart {
  public:
    PlayGirlHangRope() : OwnClipOnStart("Gunga") {}
};

}  // namespace velmora::game
