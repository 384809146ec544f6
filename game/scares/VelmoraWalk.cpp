/*
 * Hands FlashScare a two-second figure flash as plain data, with trigger removal switched off.
 */
#include "game/scares/VelmoraWalk.h"

namespace velmora::game {

FigureFlash VelmoraWalk::flash() const {
    return {.sound = &PlaySounds::velmoraWalk,
            .clip = "VelmoraWalk",
            .seconds = 2,
            .removeTrigger = false};
}

}  // namespace velmora::game
