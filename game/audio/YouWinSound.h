/*
 * Holds one clip and plays it at the object's position each time winSound is called.
 */
#pragma once

#include "engine/audio.h"

namespace velmora::game {

class YouWinSound : public Component {
  public:
    Asset<AudioClip> youWinLjud;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void winSound();
};

}  // namespace velmora::game
