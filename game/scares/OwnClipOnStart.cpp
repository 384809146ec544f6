/*
 * Plays the clip named at construction on its own object at start.
 */
#include "game/scares/OwnClipOnStart.h"

#include "game/common/scare_steps.h"

namespace velmora::game {

void OwnClipOnStart::start() {
    playClip(gameObject(), clip_);
}

}  // namespace velmora::game
