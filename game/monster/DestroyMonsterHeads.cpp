/*
 * Hands its own object to a delayed destroy on starting.
 */
#include "game/monster/DestroyMonsterHeads.h"

namespace velmora::game {

void DestroyMonsterHeads::start() {
    destroy(gameObject(), kLifetime);
}

}  // namespace velmora::game
