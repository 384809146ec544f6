#pragma once
// Turns the player's view toward the mother figure as she jumps out.

#include "engine/audio.h"

namespace velmora::game {

class SeeVelmoraMom : public Component {
  public:
    Ref<Transform> player;
    Ref<Transform> target;
    float speed = 0;
    Asset<AudioClip> velmoraMomPopUp;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void faceGhost();
};

}  // namespace velmora::game
