/*
 * Describes a silent two-second flash with a named clip for FlashScare.
 */
#include "game/scares/TriggerVelmoraHead.h"

namespace velmora::game {

FigureFlash TriggerVelmoraHead::flash() const {
    return {.sound = nullptr, .clip = "VelmoraHeadCellar", .seconds = 2, .removeTrigger = false};
}

}  // namespace velmora::game
