/*
 * Registers triggerParent, the field that the base trigger shows through its reference.
 */
#include "game/scares/TriggerBabyLook.h"

namespace velmora::game {

void TriggerBabyLook::fields(Fields& f) {
    f("triggerParent", triggerParent);
}

}  // namespace velmora::game
