/*
 * Toggles a wardrobe between shut and open: a press plays the clip on gardeDoors, tells its
 * gardeOpenClosed and flips gardeOpen.
 */
#include "game/world/klickGardeCloseButton.h"

#include "engine/animation.h"
#include "game/common/names.h"
#include "game/world/gardeOpenClosed.h"

namespace velmora::game {

void klickGardeCloseButton::fields(Fields& f) {
    f("gardeDoors", gardeDoors);
    f("gardeOpen", gardeOpen);
    f("btn1", btn1);
}

void klickGardeCloseButton::methods(Methods& m) {
    m("press", [this] { press(); });
}

void klickGardeCloseButton::start() {
    btn1->onClick().addListener(*this, [this] { press(); });
}

void klickGardeCloseButton::press() {
    Animation& animation = gardeDoors->get<Animation>();
    gardeOpenClosed& doors = gardeDoors->get<gardeOpenClosed>();
    // The flag picks the next action: from false, the first press shuts the doors and sets it, the
    // second opens them and clears it.
    if (gardeOpen) {
        animation.play(clips::kGardeOpen);
        doors.openDoor();
        gardeOpen = false;
    } else {
        animation.play(clips::kGardeClosed);
        doors.closeDoor();
        gardeOpen = true;
    }
}

}  // namespace velmora::game
