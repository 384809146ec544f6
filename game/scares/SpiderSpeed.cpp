/*
 * Sets the walk speed once at start; at 2 the clip takes half its time.
 */
#include "game/scares/SpiderSpeed.h"

#include "engine/animation.h"
#include "game/common/names.h"

namespace velmora::game {

void SpiderSpeed::start() {
    gameObject().get<Animation>()[clips::kWalk].speed = kWalkSpeed;
}

}  // namespace velmora::game
