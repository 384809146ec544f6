/*
 * Casts one ray forward per frame and tells the hunter when the first thing it meets is tagged
 * "Player", so a nearer object blocks the sight.
 */
#include "game/monster/RobotEyes.h"

#include "engine/physics.h"
#include "game/monster/HunterBase.h"

namespace velmora::game {

void RobotEyes::fields(Fields& f) {
    f("seePlayerAlarm", seePlayerAlarm);
    f("robotIsDead", robotIsDead);
}

void RobotEyes::update() {
    RaycastHit hit;
    const bool hitSomething =
        physics().raycast(transform().position(), transform().forward(), hit, kSightLength);
    // The miss is tested first, because without a hit there is no tag to read.
    if (!hitSomething || robotIsDead || hit.tag() != "Player") return;
    seePlayerAlarm->get<HunterBase>().noticePlayer();
}

}  // namespace velmora::game
