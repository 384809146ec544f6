#pragma once

#include "engine/navigation.h"
#include "engine/scene.h"

namespace velmora::game {

// A door's trigger volume that swings the door open when an enemy walks into it.
class EnemyOpenDoors : public Component {
  public:
    Ref<GameObject> doorAnimation;
    Ref<GameObject> enemy;
    Ref<NavMeshAgent> navComponent;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
