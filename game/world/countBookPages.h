#pragma once
// The book pages found so far, shown on screen; eight open the exit door.

#include "engine/ui.h"

namespace velmora::game {

class countBookPages : public Component {
  public:
    static constexpr float kAllPages = 8;

    float bookPages = 0;
    Ref<Text> pagesText;
    bool allPagesFound = false;
    Ref<GameObject> NowHeadToExitDoorSkylt;

    void fields(Fields& f) override;
    void update() override;

    void countUpBookPages();
};

}  // namespace velmora::game
