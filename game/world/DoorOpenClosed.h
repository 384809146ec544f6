#pragma once
// Follows a door leaf's animation and publishes its state in the leaf's tag, so the
// monster and the tap handler need no reference to the door.

#include "engine/scene.h"

namespace velmora::game {

class DoorOpenClosed : public Component {
  public:
    static constexpr float kSwingSeconds = 1;

    bool doorOpen = false;
    Ref<GameObject> doorTrigger;
    Ref<GameObject> monster;
    Ref<GameObject> doorCarve;
    bool DoorMoving = false;

    void fields(Fields& f) override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

  private:
    Sequence opening();
    Sequence closing();
};

}  // namespace velmora::game
