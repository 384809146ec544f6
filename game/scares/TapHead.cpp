/*
 * Checks taps every frame and reacts only to an object tagged "Head" within reach.
 */
#include "game/scares/TapHead.h"

#include "engine/physics.h"
#include "game/common/taps.h"

namespace velmora::game {

void TapHead::fields(Fields& f) {
    f("headFloor", headFloor);
    f("headFace", headFace);
    f("ScreenBorder", ScreenBorder);
    f("playerSound", playerSound);
}

void TapHead::update() {
    forEachTap(*this, kReach, layers::kDefaultRaycast, [this](GameObject& hit) {
        if (hit.compareTag("Head")) startSequence(showFace());
    });
}

// The sequence runs on this component, which must outlive headFloor: the face and border still
// have to be hidden two seconds later.
Sequence TapHead::showFace() {
    destroy(*headFloor);
    headFace->setActive(true);
    ScreenBorder->setActive(true);
    co_await wait(2.0f);
    headFace->setActive(false);
    ScreenBorder->setActive(false);
}

}  // namespace velmora::game
