/*
 * Turns a click on this button into a quit request to the application.
 */
#include "game/menus/PressQuit.h"

#include "engine/app.h"

namespace velmora::game {

void PressQuit::click() {
    app().quit();
}

}  // namespace velmora::game
