#pragma once
// A face flashes over the screen for a few frames, then the scream.

#include "engine/scene.h"

namespace velmora::game {

class FaceScareTrigger : public Component {
  public:
    static constexpr float kFaceSeconds = 0.08f;

    Ref<GameObject> velmoraFace;
    Ref<GameObject> soundHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

  private:
    Sequence flashFace();
};

}  // namespace velmora::game
