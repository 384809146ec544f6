/*
 * Waits for the openDoor clip on its own object, then marks both leaves open and untags them
 * together; doorVopen alone guards against a second run.
 */
#include "game/world/GarderobOpen.h"

#include "engine/animation.h"
#include "game/common/names.h"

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
    doorV->setTag(tags::kUntagged);
    doorH->setTag(tags::kUntagged);
}

}  // namespace velmora::game
