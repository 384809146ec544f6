#pragma once
// Sounds of the closing scene's camera.

#include "engine/audio.h"

namespace velmora::game {

class soundEffectCam2 : public Component {
  public:
    Asset<AudioClip> tavlorFalls;
    Asset<AudioClip> theEnd;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void tavlorFallSound();
    void theEndSound();
};

}  // namespace velmora::game
