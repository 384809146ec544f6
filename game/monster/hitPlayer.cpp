/*
 * Passes one strike on to two components: the hunter checks its hit first, then playerRiven is
 * told, whatever that check came to.
 */
#include "game/monster/hitPlayer.h"

#include "game/monster/HunterBase.h"
#include "game/player/playerRiven.h"

namespace velmora::game {

void hitPlayer::fields(Fields& f) {
    f("Mom", Mom);
    f("gameController", gameController);
}

void hitPlayer::methods(Methods& m) {
    m("HitP", [this] { HitP(); });
}

void hitPlayer::HitP() {
    Mom->get<HunterBase>().checkHitPlayer();
    gameController->get<playerRiven>().playerGetRiven();
}

}  // namespace velmora::game
