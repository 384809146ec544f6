/*
 * Hides the marks at start; playerGetRiven(), also reachable by name, shows them and fades them
 * out over 4 seconds.
 */
#include "game/player/playerRiven.h"

namespace velmora::game {

void playerRiven::fields(Fields& f) {
    f("rivMarks", rivMarks);
}

void playerRiven::methods(Methods& m) {
    m("playerGetRiven", [this] { playerGetRiven(); });
}

void playerRiven::start() {
    rivMarks->setAlpha(0);
}

void playerRiven::playerGetRiven() {
    // Back to full first, so a strike during a fade shows as strongly as the first.
    rivMarks->setAlpha(1);
    rivMarks->crossFadeAlpha(0, kFadeSeconds, false);
}

}  // namespace velmora::game
