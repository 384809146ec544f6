/*
 * Answers an enemy-tagged collider by playing the door's opening clip and halting the agent on the
 * wired `enemy`, which need not be the object that entered.
 */
#include "game/monster/EnemyOpenDoors.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "game/common/names.h"

namespace velmora::game {

void EnemyOpenDoors::fields(Fields& f) {
    f("doorAnimation", doorAnimation);
    f("enemy", enemy);
    f("navComponent", navComponent);
}

void EnemyOpenDoors::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::kEnemy)) return;
    doorAnimation->get<Animation>().play(clips::kOpenDoor);
    navComponent = enemy->get<NavMeshAgent>();
    navComponent->speed = 0;
}

}  // namespace velmora::game
