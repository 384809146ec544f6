#include "game/scares/OwnClipOnStart.h"

#include "game/scares/scareSteps.h"

namespace velmora::game {

void OwnClipOnStart::start() {
    playClip(gameObject(), clip_);
}

}  // namespace velmora::game
