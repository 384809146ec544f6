#include "game/world/DrawerOpen.h"

#include "engine/animation.h"

namespace velmora::game {

void DrawerOpen::fields(Fields& f) {
    f("doorOpen", doorOpen);
}

void DrawerOpen::update() {
    if (doorOpen || !gameObject().get<Animation>().isPlaying("openDrawer")) return;
    doorOpen = true;
    gameObject().setTag("Untagged");
}

}  // namespace velmora::game
