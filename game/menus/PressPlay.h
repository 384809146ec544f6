#pragma once
// The "play" item of the 3D menu: flies the camera to the Play view.

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class PressPlay : public Component {
  public:
    Asset<AudioClip> buttonljud;
    Ref<GameObject> cameraAnimation;
    Ref<GameObject> quitButton;
    Ref<GameObject> helpButton;
    Ref<GameObject> backButton1;
    Ref<GameObject> highscoreKnapp;

    void fields(Fields& f) override;
    void update() override;

  private:
    void press(GameObject& hit);
    Sequence enableBackAfterMove();
};

}  // namespace velmora::game
