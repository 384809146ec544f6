#pragma once
// The "highscore" item: shows the high-score board where the menu stands.

#include "engine/engine.h"

namespace velmora::game {

class PressHighscore : public Component {
  public:
    Ref<GameObject> quitButton;
    Ref<GameObject> playButton;
    Ref<GameObject> helpButton;
    Ref<GameObject> highscoreTavla;
    Ref<GameObject> soundHolder;

    void fields(Fields& f) override;
    void update() override;

  private:
    void press(GameObject& hit);
};

}  // namespace velmora::game
