/*
 * Schedules the removal of its own object as it starts.
 */
#include "game/monster/DestroyBulletHole.h"

namespace velmora::game {

void DestroyBulletHole::start() {
    destroy(gameObject(), kLifetime);
}

}  // namespace velmora::game
