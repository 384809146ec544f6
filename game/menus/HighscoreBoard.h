#pragma once
// The menu's high-score board: each time it is shown it reads the figures of every level
// and difficulty into its columns.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class HighscoreBoard : public Component {
  public:
    Ref<Text> games;  // which level and difficulty each line is
    Ref<Text> wins;
    Ref<Text> bestTimes;
    Ref<Text> pages;

    void fields(Fields& f) override;
    void onEnable() override;
};

}  // namespace velmora::game
