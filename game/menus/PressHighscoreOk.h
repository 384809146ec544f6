#pragma once
// The "ok" item on the high-score board: puts the board away and the main items back.

#include "engine/engine.h"

namespace velmora::game {

class PressHighscoreOk : public Component {
  public:
    Ref<GameObject> quitButton;
    Ref<GameObject> playButton;
    Ref<GameObject> helpButton;
    Ref<GameObject> highscoreTavla;
    Ref<GameObject> highscoreKnapp;
    Ref<GameObject> soundHolder;

    void fields(Fields& f) override;
    void update() override;

  private:
    void press();
};

}  // namespace velmora::game
