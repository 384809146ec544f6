#pragma once
// Writes a level's games into the high-score figures: the most pages found, as they are
// found, and a win with its time once the closing words of the level show. The time is
// game time since the level began, so a paused game does not count against it.

#include <string>

#include "engine/engine.h"

namespace velmora::game {

class HighscoreRecorder : public Component {
  public:
    std::string level;         // as the keys write it: "house", "attic"
    bool byDifficulty = true;  // false: one record whatever the menu chose
    Ref<GameObject> closingWords;
    Ref<GameObject> pages;  // carries countBookPages; empty where a level has none

    void fields(Fields& f) override;
    void start() override;
    void update() override;

  private:
    std::string difficulty_;
    float played_ = 0;
    int pagesFound_ = 0;
    bool won_ = false;
};

}  // namespace velmora::game
