#include "game/world/GarderobOpen.h"

#include "engine/animation.h"

namespace velmora::game {

void GarderobOpen::fields(Fields& f) {
    f("doorVopen", doorVopen);
    f("doorHopen", doorHopen);
    f("doorV", doorV);
    f("doorH", doorH);
}

void GarderobOpen::update() {
    if (doorVopen || !gameObject().get<Animation>().isPlaying("openDoor")) return;
    doorVopen = true;
    doorHopen = true;
    doorV->setTag("Untagged");
    doorH->setTag("Untagged");
}

}  // namespace velmora::game
