/*
 * Answers the base switch with false, so every player entry deactivates velmora.
 */
#include "game/scares/TriggerVelmoraInActive.h"

namespace velmora::game {

bool TriggerVelmoraInActive::shows() const {
    return false;
}

}  // namespace velmora::game
