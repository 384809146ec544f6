/*
 * A click asks the application to quit, with no question first.
 */
#include "game/menus/QuitApplication.h"

#include "engine/app.h"

namespace velmora::game {

void QuitApplication::click() {
    app().quit();
}

}  // namespace velmora::game
