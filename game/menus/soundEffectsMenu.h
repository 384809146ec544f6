#pragma once
// The menu's click, mixed over whatever the object's own source plays.

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class soundEffectsMenu : public Component {
  public:
    Asset<AudioClip> knappLjud;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void buttonClick();
};

}  // namespace velmora::game
