/*
 * Registers ghostMan, the field that the base trigger shows through its reference.
 */
#include "game/scares/TriggerGhostManSit.h"

namespace velmora::game {

void TriggerGhostManSit::fields(Fields& f) {
    f("ghostMan", ghostMan);
}

}  // namespace velmora::game
