/*
 * Sets the death flag on the player's PlayerHealth and hides the menu; the bound player must carry
 * that component.
 */
#include "game/ads/PressNoThanksButton.h"

#include "game/common/visibility.h"
#include "game/player/PlayerHealth.h"

namespace velmora::game {

void PressNoThanksButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("player", player);
    f("oneMoreChanceMenu", oneMoreChanceMenu);
}

void PressNoThanksButton::click() {
    player->get<PlayerHealth>().playerIsDead = true;
    hide(oneMoreChanceMenu);
}

}  // namespace velmora::game
