/*
 * Routes btn1's click to the subclass's click().
 */
#include "game/menus/OnScreenButton.h"

namespace velmora::game {

void OnScreenButton::fields(Fields& f) {
    f("btn1", btn1);
}

void OnScreenButton::start() {
    // A subclass that overrides start() must call this one.
    btn1->onClick().addListener(*this, [this] { click(); });
}

}  // namespace velmora::game
