#pragma once
// The spawned ghost walks forward as soon as it is there.

#include "game/scares/OwnClipOnStart.h"

namespace velmora::game {

class GhostStartWalk : public OwnClipOnStart {
  public:
    GhostStartWalk() : OwnClipOnStart("GhostWalkForward") {}
};

}  // namespace velmora::game
