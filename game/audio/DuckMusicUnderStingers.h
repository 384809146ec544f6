#pragma once
// The scene's music gives way while a stinger, a scream or a strike sounds, so that
// the scare lands on quiet rather than on the bed.

#include "engine/audio.h"

namespace velmora::game {

class DuckMusicUnderStingers : public Component {
  public:
    std::vector<std::string> clips;
    float depth = 0.3f;
    float others = 1;
    float release = 1.5f;

    void fields(Fields& f) override;
    void awake() override;
    void onDestroy() override;
};

}  // namespace velmora::game
