/*
 * Describes a one-second flash with a sound but an empty clip name.
 */
#include "game/scares/VelmoraArm.h"

namespace velmora::game {

FigureFlash VelmoraArm::flash() const {
    return {.sound = &PlaySounds::headTavla, .clip = "", .seconds = 1, .removeTrigger = false};
}

}  // namespace velmora::game
