/*
 * Takes 10 off PlayerHealth whenever a collider tagged monsterHand enters the trigger; staying
 * inside costs nothing more.
 */
#include "game/player/PlayerHealthNy.h"

namespace velmora::game {

void PlayerHealthNy::fields(Fields& f) {
    f("PlayerHealth", PlayerHealth);
}

void PlayerHealthNy::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("monsterHand")) PlayerHealth -= 10;
}

}  // namespace velmora::game
