#pragma once
// Button and difficulty sounds played where the object stands; the scene binds them.

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class MenuButtonSounds : public Component {
  public:
    Asset<AudioClip> buttonLjud;
    Asset<AudioClip> difficultyLjud;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void buttonClick();
    void difficultyClick();
};

}  // namespace velmora::game
