#pragma once

#include "engine/audio.h"
#include "engine/scene.h"

namespace velmora::game {

// The monster's two roars, each at most once until the hunter allows it again.
class PLaySoundeffects : public Component {
  public:
    Asset<AudioClip> monsterRoarLjud;
    Asset<AudioClip> monsterRoarLjud2;
    bool soundPlaying = false;
    bool soundPlaying2 = false;

    void fields(Fields& f) override;

    void playRoar();
    void playRoar2();

  private:
    void roarOnce(const Asset<AudioClip>& roar, bool& played);
};

}  // namespace velmora::game
