#pragma once
// Leaves for "MainMenu" behind a fade. Reached from the quit dialog, which stops
// time, so its wait runs on real time: on game time the scene change would never come.

#include "engine/audio.h"
#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickOK : public OnScreenButton {
  public:
    Ref<GameObject> audioStop;
    Ref<GameObject> fadeOut;
    Asset<AudioClip> KlickLjud;

    void fields(Fields& f) override;

  protected:
    void click() override;

  private:
    Sequence leaveForMainMenu();
};

}  // namespace velmora::game
