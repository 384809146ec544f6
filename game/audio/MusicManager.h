#pragma once
// A looping music player with a choice of tracks.

#include <vector>

#include "engine/audio.h"

namespace velmora::game {

class MusicManager : public Component {
  public:
    std::vector<Asset<AudioClip>> musicClips;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void PlayMusicTrack(int trackNumber);
};

}  // namespace velmora::game
