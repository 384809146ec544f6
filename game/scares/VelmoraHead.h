#pragma once
// The ghost girl's face at the bed: a sound, three seconds of it, then the player may
// move again and she is loose.

#include "engine/audio.h"

namespace velmora::game {

class VelmoraHead : public Component {
  public:
    static constexpr float kFaceSeconds = 3;

    Ref<GameObject> stopMovement;
    Ref<GameObject> touchArea;
    Ref<GameObject> velmora;
    Asset<AudioClip> headLjud;

    void fields(Fields& f) override;
    void start() override;

  private:
    Sequence showFace();
};

}  // namespace velmora::game
