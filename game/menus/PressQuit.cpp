#include "game/menus/PressQuit.h"

#include "engine/app.h"

namespace velmora::game {

void PressQuit::fields(Fields& f) {
    f("btn1", btn1);
}

void PressQuit::click() {
    app().quit();
}

}  // namespace velmora::game
