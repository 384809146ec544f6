#include "game/monster/EnemyOpenDoors.h"

#include "engine/animation.h"
#include "engine/physics.h"

namespace velmora::game {

void EnemyOpenDoors::fields(Fields& f) {
    f("doorAnimation", doorAnimation);
    f("enemy", enemy);
    f("navComponent", navComponent);
}

void EnemyOpenDoors::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    doorAnimation->get<Animation>().play("OpenDoor");
    navComponent = enemy->get<NavMeshAgent>();
    navComponent->speed = 0;
}

}  // namespace velmora::game
