#pragma once
// The volume before a breakable door that tells the monster she stands at it.

#include "engine/scene.h"

namespace velmora::game {

class breakDoorTrigger : public Component {
  public:
    Ref<GameObject> monster;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace velmora::game
