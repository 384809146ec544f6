#include "game/ads/PressNoThanksButton.h"

#include "game/menus/Visibility.h"
#include "game/player/PlayerHealth.h"

namespace velmora::game {

void PressNoThanksButton::fields(Fields& f) {
    f("player", player);
    f("oneMoreChanceMenu", oneMoreChanceMenu);
    f("btn1", btn1);
}

void PressNoThanksButton::click() {
    player->get<PlayerHealth>().playerIsDead = true;
    hide(oneMoreChanceMenu);
}

}  // namespace velmora::game
