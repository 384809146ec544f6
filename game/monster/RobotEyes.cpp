#include "game/monster/RobotEyes.h"

#include "engine/physics.h"
#include "game/monster/AIfollow.h"

namespace velmora::game {

void RobotEyes::fields(Fields& f) {
    f("seePlayerAlarm", seePlayerAlarm);
    f("robotIsDead", robotIsDead);
}

void RobotEyes::update() {
    RaycastHit hit;
    const bool hitSomething =
        physics().raycast(transform().position(), transform().forward(), hit, kSightLength);
    if (!hitSomething || robotIsDead || hit.tag() != "Player") return;
    AIfollow& hunter = seePlayerAlarm->get<AIfollow>();
    hunter.seePlayer = true;
    hunter.seePlayerTimer = 0;
    hunter.monsterSearch = false;
}

}  // namespace velmora::game
