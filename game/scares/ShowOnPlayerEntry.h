#pragma once
// A volume that shows one object once the player has walked in, then leaves the house.

#include "engine/scene.h"

namespace velmora::game {

class ShowOnPlayerEntry : public Component {
  public:
    void onTriggerEnter(Collider& other) override;

  protected:
    // `shown` is the derived class's own field, under the name its scenes give it.
    explicit ShowOnPlayerEntry(Ref<GameObject>& shown) : shown_(shown) {}

  private:
    Ref<GameObject>& shown_;
};

}  // namespace velmora::game
