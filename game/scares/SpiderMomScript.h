#pragma once
// The big spider is there once the player has passed this point.

#include "game/scares/ShowOnPlayerEntry.h"

namespace velmora::game {

class SpiderMomScript : public ShowOnPlayerEntry {
  public:
    Ref<GameObject> spiderMom;

    SpiderMomScript() : ShowOnPlayerEntry(spiderMom) {}

    void fields(Fields& f) override;
};

}  // namespace velmora::game
