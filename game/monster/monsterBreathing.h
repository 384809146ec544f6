#pragma once

#include "engine/audio.h"
#include "engine/scene.h"

namespace velmora::game {

// The monster's breath on her own audio source: calm while walking, harsh while hunting.
class monsterBreathing : public Component {
  public:
    Asset<AudioClip> walkBreath;
    Asset<AudioClip> huntBreath;
    bool walking = false;
    bool hunting = false;
    bool fadeDown = false;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

    void Walking();
    void Hunting();
};

}  // namespace velmora::game
