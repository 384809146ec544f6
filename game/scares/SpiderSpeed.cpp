#include "game/scares/SpiderSpeed.h"

#include "engine/animation.h"

namespace velmora::game {

void SpiderSpeed::start() {
    gameObject().get<Animation>()["walk"].speed = kWalkSpeed;
}

}  // namespace velmora::game
