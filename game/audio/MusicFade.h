#pragma once
// The music that gives way while the monster pursues and comes back afterwards.

#include "engine/audio.h"

namespace velmora::game {

class MusicFade : public Component {
  public:
    Asset<AudioClip> backgroundMusic;
    // Fading down while set.
    bool soundPlaying = false;
    // Fading back up while set.
    bool fadingSound = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void update() override;

    void musicFadeDown();
    void musicFadeUp();
};

}  // namespace velmora::game
