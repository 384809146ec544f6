#pragma once
// A computer screen that flashes a face at the player passing by, once.

#include "engine/render.h"

namespace velmora::game {

class DatorTriggerScript : public Component {
  public:
    Ref<GameObject> soundHolder;
    Asset<Texture> screen;
    Asset<Texture> black;
    Ref<GameObject> trigger;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

  private:
    Sequence flashFace();
    void show(const Asset<Texture>& picture);
};

}  // namespace velmora::game
