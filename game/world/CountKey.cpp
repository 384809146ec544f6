/*
 * Rewrites the text from the key count every frame, so the count methods need not touch the
 * display.
 */
#include "game/world/CountKey.h"

#include "game/common/taps.h"

namespace velmora::game {

void CountKey::fields(Fields& f) {
    f("keys", keys);
    f("keyText", keyText);
}

void CountKey::update() {
    keyText->text = shortestDecimal(keys);
}

void CountKey::countUpKey() {
    keys += 1;
}
void CountKey::countDownKey() {
    keys -= 1;
}

}  // namespace velmora::game
