#pragma once
// The "help" item of the 3D menu: flies the camera to the Help view.

#include "engine/engine.h"

namespace velmora::game {

class PressHelp : public Component {
  public:
    Ref<GameObject> cameraAnimation;
    Ref<GameObject> quitButton;
    Ref<GameObject> playButton;
    Ref<GameObject> backButton2;
    Ref<GameObject> highscoreKnapp;

    void fields(Fields& f) override;
    void update() override;

  private:
    void press(GameObject& hit);
    Sequence enableBackAfterMove();
};

}  // namespace velmora::game
