#pragma once
// The end of a stalker level: the controls go, a success text, a fade to black, and
// back to the menu.

#include "engine/audio.h"

namespace velmora::game {

class VelmoraEndScript : public Component {
  public:
    Asset<AudioClip> endLjud;
    Ref<GameObject> youMadeItText;
    Ref<GameObject> fadeBlack;
    Ref<GameObject> joystick;
    Ref<GameObject> joystickRing;

    void fields(Fields& f) override;
    void start() override;

  private:
    Sequence endLevel();
};

}  // namespace velmora::game
