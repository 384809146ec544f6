#pragma once
// A "back" item of a side view of the 3D menu: a tap flies the camera back to the main
// view, and once it is there the four main items can be tapped again. The two back
// items differ only in their tag and the camera clip.

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class MenuBackItem : public Component {
  public:
    Asset<AudioClip> buttonljud;
    Ref<GameObject> cameraAnimation;
    Ref<GameObject> quitButton;
    Ref<GameObject> helpButton;
    Ref<GameObject> playButton;
    Ref<GameObject> highscoreKnapp;

    void fields(Fields& f) override;
    void update() override;

  protected:
    MenuBackItem(const char* tag, const char* cameraClip) : tag_(tag), cameraClip_(cameraClip) {}

  private:
    void press(GameObject& hit);
    Sequence enableMainAfterMove();

    const char* tag_;
    const char* cameraClip_;
};

}  // namespace velmora::game
