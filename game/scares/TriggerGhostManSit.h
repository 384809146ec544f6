#pragma once
// The sitting ghost man is there once the player has passed this point.

#include "game/scares/ShowOnPlayerEntry.h"

namespace velmora::game {

class TriggerGhostManSit : public ShowOnPlayerEntry {
  public:
    Ref<GameObject> ghostMan;

    TriggerGhostManSit() : ShowOnPlayerEntry(ghostMan) {}

    void fields(Fields& f) override;
};

}  // namespace velmora::game
