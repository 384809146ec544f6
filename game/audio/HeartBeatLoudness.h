#pragma once
// The heartbeat is all but silent while the player is calm and fills the ears when a
// scare has quickened it, falling back as it settles.

#include "engine/audio.h"

namespace velmora::game {

class HeartBeatLoudness : public Component {
  public:
    float calmVolume = 0.02f;
    float scaredVolume = 0.55f;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
