#pragma once
// One wardrobe door leaf: opened by a tap, and passing through the player while it swings.

#include "engine/scene.h"

namespace velmora::game {

class OpenGardeDoors : public Component {
  public:
    static constexpr float kSwingSeconds = 1;

    Ref<GameObject> animationHolder;
    bool DoorMoving = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void openDoors();

  private:
    Sequence swing();
};

}  // namespace velmora::game
