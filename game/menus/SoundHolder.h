#pragma once
// Menu click sounds: the object's own source, or an exit sound where it stands.

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class SoundHolder : public Component {
  public:
    Asset<AudioClip> KnappLjud;
    Asset<AudioClip> KnappExit;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void knappTryckning();
    void knappexit();
};

}  // namespace velmora::game
