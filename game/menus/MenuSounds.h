#pragma once
// Click and difficulty-click sounds played where the object stands.

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class MenuSounds : public Component {
  public:
    Asset<AudioClip> clickSound;
    Asset<AudioClip> diffclickSound;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void buttonClick();
    void diffbuttonClick();
};

}  // namespace velmora::game
