#pragma once
// Arms the next scare by showing the object that holds its trigger.

#include "game/scares/ShowOnPlayerEntry.h"

namespace velmora::game {

class TriggerBabyLook : public ShowOnPlayerEntry {
  public:
    Ref<GameObject> triggerParent;

    TriggerBabyLook() : ShowOnPlayerEntry(triggerParent) {}

    void fields(Fields& f) override;
};

}  // namespace velmora::game
