#pragma once
// The "back1" item of the Play view: flies the camera back to the main view.

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class PressBack1 : public Component {
  public:
    Asset<AudioClip> buttonljud;
    Ref<GameObject> cameraAnimation;
    Ref<GameObject> quitButton;
    Ref<GameObject> helpButton;
    Ref<GameObject> playButton;
    Ref<GameObject> highscoreKnapp;

    void fields(Fields& f) override;
    void update() override;

  private:
    void press(GameObject& hit);
    Sequence enableMainAfterMove();
};

}  // namespace velmora::game
