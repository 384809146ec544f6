/*
 * The first update takes the player's position as the starting point, and a single fade starts
 * once his straight-line distance from it reaches the limit.
 */
#include "game/menus/HintFadesOnceMoved.h"

namespace velmora::game {

void HintFadesOnceMoved::fields(Fields& f) {
    f("player", player);
    f("hint", hint);
    f("distance", distance);
    f("fadeSeconds", fadeSeconds);
}

void HintFadesOnceMoved::onEnable() {
    // faded_ is set as the fade starts, so a hint shown again is clear at once.
    if (faded_) hint->setAlpha(0);
}

void HintFadesOnceMoved::update() {
    if (faded_) return;
    if (!placed_) {
        from_ = player->position();
        placed_ = true;
    }
    // The qualifier is needed because the member distance hides the function.
    if (velmora::distance(player->position(), from_) < distance) return;
    faded_ = true;
    hint->crossFadeAlpha(0, fadeSeconds, false);
}

}  // namespace velmora::game
