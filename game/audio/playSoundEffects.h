#pragma once
// The baby-floor sound and the end sound, mixed over this object's own source.

#include "engine/audio.h"

namespace velmora::game {

class playSoundEffects : public Component {
  public:
    Asset<AudioClip> monsterHeadsSound;
    Asset<AudioClip> endSound;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void monsterHeads();
    void playEndSound();
};

}  // namespace velmora::game
