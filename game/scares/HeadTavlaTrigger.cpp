/*
 * Supplies the values that FlashScare::appear() works from, here a 2-second wait with the trigger
 * removed afterwards.
 */
#include "game/scares/HeadTavlaTrigger.h"

namespace velmora::game {

FigureFlash HeadTavlaTrigger::flash() const {
    return {
        .sound = &PlaySounds::headTavla, .clip = "HeadTavla", .seconds = 2, .removeTrigger = true};
}

}  // namespace velmora::game
