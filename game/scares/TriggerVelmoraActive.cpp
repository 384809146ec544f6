/*
 * Answers the base switch with true, so every player entry activates velmora.
 */
#include "game/scares/TriggerVelmoraActive.h"

namespace velmora::game {

bool TriggerVelmoraActive::shows() const {
    return true;
}

}  // namespace velmora::game
