/*
 * Polls a static flag each frame and, when it is up, swaps the menu for the last-chance object.
 */
#include "game/ads/RewardSys.h"

#include "game/common/visibility.h"

namespace velmora::game {

void RewardSys::fields(Fields& f) {
    f("oneMoreChanceMenu", oneMoreChanceMenu);
    f("giveLastChance", giveLastChance);
}

void RewardSys::update() {
    if (!rewardOnOff) return;
    log().debug("You will get one more chance");
    hide(oneMoreChanceMenu);
    show(giveLastChance);
    // Left up, the flag would repeat the swap every frame.
    rewardOnOff = false;
}

}  // namespace velmora::game
