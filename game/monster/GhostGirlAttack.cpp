#include "game/monster/GhostGirlAttack.h"

namespace velmora::game {

void GhostGirlAttack::fields(Fields& f) {
    f("ghostGirl", ghostGirl);
    f("playerHealth", playerHealth);
}

void GhostGirlAttack::lateUpdate() {
    if (staring()) playerHealth->DecreaseHealth();
}

// Seen and standing still within range happens only when her line has met him.
bool GhostGirlAttack::staring() const {
    const GhostGirlUpper& her = *ghostGirl;
    if (!her.isVisible || her.myState != NPC::Idle || !her.target) return false;
    const Vec3 between = her.target->position() - her.transform().position();
    return glm::dot(between, between) < her.maximumRangeSqr;
}

}  // namespace velmora::game
