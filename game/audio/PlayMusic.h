#pragma once
// The background track. Its callers step the fade a frame at a time; once the track is
// silent it tells the player's health so that the fade-down it drives ends.

#include "engine/audio.h"

namespace velmora::game {

class PlayMusic : public Component {
  public:
    Asset<AudioClip> screenSound;
    float volume = 0;
    Ref<GameObject> player;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void update() override;

    void fadeUp();
    void fadeDown();
    void stopAudio();
};

}  // namespace velmora::game
