#pragma once
// The house's own small sounds in one part of it: now and then, after a quiet gap of
// a random length, one of `clips` sounds from a random spot inside `size` (a box about
// the object). The gaps are the point: the player learns to listen.

#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class HouseAmbience : public Component {
  public:
    std::vector<Asset<AudioClip>> clips;
    Vec3 size{4, 2, 4};
    float minGap = 8;
    float maxGap = 25;
    float volume = 0.6f;

    void fields(Fields& f) override;
    void onEnable() override;

  private:
    Sequence sounds();
    Vec3 somewhereInside();
    // Its own numbers: drawing from the game's would change every game a seed replays.
    Random random_{0};
};

}  // namespace velmora::game
