/*
 * Watches the object's height each frame and, once it drops below -12, lifts it to 1.564775 at the
 * same x and z. The limit lies well under the floor, so ordinary movement doesn't trigger it.
 */
#include "game/monster/VelmoraGone.h"

#include "engine/engine.h"

namespace velmora::game {

void VelmoraGone::fields(Fields& f) {
    f("myTransform", myTransform);
    f("particleOnOff", particleOnOff);
}

void VelmoraGone::methods(Methods& m) {
    m("VelmoraGoneNow", [this] { VelmoraGoneNow(); });
}

void VelmoraGone::start() {
    myTransform = transform();
}

void VelmoraGone::update() {
    Vec3 position = myTransform->position();
    if (position.y >= kFallLimit) return;
    log().debug("FAlling!!");
    position.y = kFloorHeight;
    myTransform->setPosition(position);
}

void VelmoraGone::VelmoraGoneNow() {}

}  // namespace velmora::game
