/*
 * Describes a one-second flash with a sound but an empty clip name.
 */
#include "game/scares/VelmoraDoor.h"

namespace velmora::game {

FigureFlash VelmoraDoor::flash() const {
    return {.sound = &PlaySounds::inDoor, .clip = "", .seconds = 1, .removeTrigger = false};
}

}  // namespace velmora::game
