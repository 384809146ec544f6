#include "game/menus/QuitApplication.h"

#include "engine/app.h"

namespace velmora::game {

void QuitApplication::fields(Fields& f) {
    f("btn1", btn1);
}

void QuitApplication::click() {
    app().quit();
}

}  // namespace velmora::game
