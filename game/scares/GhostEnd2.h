#pragma once
// The crawling ghost's closing move, with its sound.

#include "game/scares/GhostEnd.h"

namespace velmora::game {

class GhostEnd2 : public GhostEnd {
  public:
    GhostEnd2() : GhostEnd("GhostCrawlEnd") {}
};

}  // namespace velmora::game
